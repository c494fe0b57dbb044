/*
 * Declares the theory window: a scroll box holding text parts, pictures and the link onward.
 */
#pragma once
// Theory text with three pictures.
#include "forms/form.h"
#include "forms/layout.h"

class QLabel;

namespace forms {
class LinkLabel;
class RichEdit;
class ScrollBox;
} // namespace forms

namespace coderlab {

class TForm3 : public forms::Form {
    Q_OBJECT
  public:
    TForm3();

    // The other controls below name this box as their parent in the layout, so they scroll with
    // it.
    forms::ScrollBox* ScrollBox1;
    forms::RichEdit* RzRichEdit1;
    forms::RichEdit* RzRichEdit11;
    forms::RichEdit* RzRichEdit2;
    forms::RichEdit* RzRichEdit3;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    forms::LinkLabel* RzURLLabel1;

    void RzURLLabel1Click();
};

} // namespace coderlab
