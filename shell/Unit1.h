// The main window: the masked input of thirteen cells, the convert button, the
// red output field and the two hidden memos that hold the code table.
#pragma once

#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/controls/Memo.h"
#include "vcl/controls/Panel.h"

class TForm1 : public TForm {
public:
    // Bound by the form reader once the whole object exists.
    TButton* Button1 = nullptr;
    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    TMaskEdit* MaskEdit1 = nullptr;
    TLabel* Label2 = nullptr;
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;

    explicit TForm1(TComponent* Owner);

    void Button1Click(TObject* Sender);

    // The fields and the handler by name, for the form reader.
    static const TFormClass Class;
};

extern TForm1* Form1;
