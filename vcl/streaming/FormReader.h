// The streaming of a form: a parsed form resource (a TDfmObject tree) becomes the
// form's components, their properties, its published fields and handlers.
#pragma once

// Any fault raises EReadError naming the resource and the line.

#include "vcl/controls/Control.h"
#include "vcl/streaming/DfmTree.h"
#include "vcl/controls/Form.h"

#include <string>
#include <string_view>
#include <vector>

class TFormReader {
public:
    TFormReader(TForm& form, const TFormClass& formClass, std::string_view resourceName);

    // Creates every object of the tree under the form, sets their properties, binds
    // the form's fields, then runs Loaded() on each (the form first), where the form
    // scales its layout from its PixelsPerInch to screenPixelsPerInch.
    void Read(const TDfmObject& root, int screenPixelsPerInch);

    // The form's published handler that an identifier value names ("Button1Click").
    TNotifyEvent Method(const TDfmValue& value) const;

private:
    void ReadProperties(TComponent& target, const TDfmObject& object);
    void ReadChildren(TComponent& parent, const TDfmObject& object);
    TComponent& CreateChild(TComponent& parent, const TDfmObject& object);
    void BindField(TComponent& component, const TDfmObject& object);

    // Runs one step of reading at a line: whatever it throws becomes a read error there.
    template <class Step>
    void AtLine(int line, Step&& step);

    TForm& form_;
    const TFormClass& class_;
    std::string resourceName_;
    std::vector<TComponent*> loaded_;   // in creation order, the form first
};

// Reads a parsed resource into form; see TFormReader::Read.
void ReadForm(TForm& form, const TFormClass& formClass, const TDfmObject& root, std::string_view resourceName,
              int screenPixelsPerInch);

// Finds the form class's resource (its class name upper-cased, type RCData), parses
// and reads it. Throws Exception when the executable carries no such resource.
void ReadFormResource(TForm& form, const TFormClass& formClass, int screenPixelsPerInch);
