#include "quizrun/Unit3.h"

namespace quizrun {
namespace {

using forms::Kind, forms::kPlatform, forms::Shown, forms::Enabled, forms::NoTab;

// clang-format off
constexpr forms::Control kLayout[] = {
    // name          kind            parent left top  w    h   text font colour     visible enabled tab
    {"WebBrowser1", Kind::PageView, "",    5,   8, 163, 201, "", {},  kPlatform, Shown, Enabled, 0},
};
// clang-format on

} // namespace

TForm3::TForm3(QWidget* quizWindow, const QString& page) : quizWindow_(quizWindow) {
    setObjectName(QStringLiteral("Form3"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // No caption; a blank keeps the platform from putting the program's name there.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(173, 234);
    WebBrowser1 = forms::buildControls(this, kLayout).get<forms::PageView>("WebBrowser1");
    WebBrowser1->navigate(page);
}

void TForm3::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    move(quizWindow_->x() - 180, quizWindow_->y());
}

} // namespace quizrun
