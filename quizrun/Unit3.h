#pragma once
// TForm3, the side window: a small page beside the quiz window while a test runs.
#include "forms/form.h"
#include "forms/layout.h"
#include "forms/page_view.h"

namespace quizrun {

class TForm3 : public forms::Form {
    Q_OBJECT
  public:
    // Loads `page` (a full path) at once; each show places the window 180 pixels left of `quizWindow`,
    // level with its top.
    TForm3(QWidget* quizWindow, const QString& page);

    forms::PageView* WebBrowser1;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QWidget* quizWindow_;
};

} // namespace quizrun
