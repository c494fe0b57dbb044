#pragma once
// The registration of one or two students; the final test reads the names from Edit1 and Edit2.
#include "forms/form.h"
#include "forms/layout.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace coderlab {

class TForm7 : public forms::Form {
    Q_OBJECT
  public:
    TForm7();

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QPushButton* Button1;

    void Edit1Change();
    void Button1Click();
};

} // namespace coderlab
