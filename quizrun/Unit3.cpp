#include "quizrun/Unit3.h"

namespace quizrun {

TForm3::TForm3(QWidget* quizWindow, const QString& page) : quizWindow_(quizWindow) {
    setObjectName(QStringLiteral("Form3"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // No caption; a blank keeps the platform from putting the program's name there.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(173, 234);
    WebBrowser1 = new forms::PageView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(5, 8, 163, 201);
    WebBrowser1->navigate(page);
}

void TForm3::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    move(quizWindow_->x() - 180, quizWindow_->y());
}

} // namespace quizrun
