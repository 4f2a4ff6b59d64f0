// The streaming of a form: a parsed form resource (a TDfmObject tree) becomes the
// form's components, their properties, its published fields and handlers.
#pragma once

// Any fault raises EReadError naming the resource and the line.

#include "vcl/controls/Form.h"
#include "vcl/streaming/DfmTree.h"
#include "vcl/streaming/PropertyTable.h"

#include <string>
#include <string_view>
#include <vector>

class TFormReader {
public:
    TFormReader(TForm& form, const TFormClass& formClass, std::string_view resourceName);

    // Creates every object of the tree under the form, sets their properties, binds
    // the form's fields, then fixes up what names the form's things: the handlers
    // of event properties here, and in Loaded(), run on each object (the form
    // first), such names as a label's FocusControl. There the form scales its
    // layout from its PixelsPerInch to screenPixelsPerInch.
    void Read(const TDfmObject& root, int screenPixelsPerInch);

private:
    // An event property read, its handler to be looked up once all objects exist.
    struct TPendingHandler {
        TComponent* Target;
        TEventSetter Set;
        std::string Name;
        int Line;
    };

    // The form's published handler of that name ("Button1Click").
    TNotifyEvent Method(const std::string& name) const;
    void SetHandlers();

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
    std::vector<TPendingHandler> handlers_;
};

// Reads a parsed resource into form; see TFormReader::Read.
void ReadForm(TForm& form, const TFormClass& formClass, const TDfmObject& root, std::string_view resourceName,
              int screenPixelsPerInch);

// Finds the form class's resource (its class name upper-cased, type RCData), parses
// and reads it. Throws Exception when the executable carries no such resource.
void ReadFormResource(TForm& form, const TFormClass& formClass, int screenPixelsPerInch);
