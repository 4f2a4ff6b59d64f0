// The main window: the masked input of thirteen cells, the convert button, the
// red output field and the two hidden memos that hold the code table.
#pragma once

#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/MaskEdit.h"
#include "vcl/Memo.h"
#include "vcl/Panel.h"

class TForm1 : public TForm {
public:
    // Set by the form reader while TForm's constructor runs: no initializers here,
    // which would overwrite them once TForm1's own construction begins.
    TButton* Button1;
    TMemo* Memo1;
    TMemo* Memo2;
    TMaskEdit* MaskEdit1;
    TLabel* Label2;
    TPanel* Panel1;
    TEdit* Edit1;

    explicit TForm1(TComponent* Owner);

    void Button1Click(TObject* Sender);

    // The fields and the handler by name, for the form reader.
    static const TFormClass Class;
};

extern TForm1* Form1;
