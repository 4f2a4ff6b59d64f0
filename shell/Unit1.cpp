// The main window's click: the typed cells converted through the code table of
// the hidden memos, into the output field or, for a short cell, a message.
#include "shell/Unit1.h"

#include "conversion/ConvertCells.h"
#include "vcl/controls/Dialogs.h"

TForm1* Form1 = nullptr;

namespace {

const TPublishedField form1Fields[] = {
    PublishedField<&TForm1::Button1>("Button1"),
    PublishedField<&TForm1::Memo1>("Memo1"),
    PublishedField<&TForm1::Memo2>("Memo2"),
    PublishedField<&TForm1::MaskEdit1>("MaskEdit1"),
    PublishedField<&TForm1::Label2>("Label2"),
    PublishedField<&TForm1::Panel1>("Panel1"),
    PublishedField<&TForm1::Edit1>("Edit1"),
};

const TPublishedMethod form1Methods[] = {
    PublishedMethod("Button1Click", &TForm1::Button1Click),
};

} // namespace

const TFormClass TForm1::Class{"TForm1", form1Fields, form1Methods};

TForm1::TForm1(TComponent* Owner) : TForm(Owner, Class)
{
}

void TForm1::Button1Click(TObject*)
{
    Edit1->Clear();
    const std::string inputText = MaskEdit1->Text();
    const TConversionOutcome outcome =
        ConvertCells(inputText, TCodeTable(Memo1->Lines()->Lines(), Memo2->Lines()->Lines()));
    if (outcome.MissingCharacter()) {
        ShowMessage(outcome.Message());
        return;
    }
    for (const std::string& cellResult : outcome.CellResults()) {
        Edit1->SetText(Edit1->Text() + cellResult);
    }
}
