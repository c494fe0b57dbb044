#pragma once
// TForm2, the theory window: the practical's pages in the page view, the way to the literature list.
#include "forms/form.h"
#include "forms/layout.h"
#include "forms/page_view.h"

#include <QPushButton>

#include <span>

namespace labshell {

class TForm2 : public forms::Form {
    Q_OBJECT
  public:
    // The pages are found in `programFolder` (the folder of the program file), whatever the current
    // directory is.
    explicit TForm2(const QString& programFolder);
    static std::span<const forms::Control> layout();

    // The full addresses of the theory page and of the page of main notions and terms.
    const QString theoryPage, notionsPage;

    forms::PageView* WebBrowser1;
    QPushButton* Button4; // "Теория"
    QPushButton* Button3; // "Основные понятия и термины"
    QPushButton* Button2; // "Список литературы"
    QPushButton* Button1; // "Выход"

    void Button4Click();
    void Button3Click();
    void Button2Click();
    void Button1Click();
    // Each time the window becomes the program's active window: the theory page.
    void FormActivate() override;
};

} // namespace labshell
