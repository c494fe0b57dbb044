#pragma once
// Window layouts as data: each window keeps one constant table of its controls, the analogue of a
// stored form description, and builds its controls from it. The window's code then holds only its
// behaviour. A table row gives what a form description gives of a control; rows come in creation
// order, which is also the stacking order (the first row lies lowest).
#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace forms {

enum class Kind {
    Label,       // a label, transparent on the window's face
    FaceLabel,   // a label painted on the face colour (covers what lies beneath it)
    Link,        // a label that acts as a link (LinkLabel), underlined, never focused
    Edit,        // a one-line edit
    Button,      // a push button (PushButton): Space or Enter presses it when it has the focus
    SpaceButton, // a push button that only Space presses, also when it has the focus: Enter never does
    DigitBox,    // the one-digit masked box
    NumericEdit, // the numeric edit
    Lamp,        // a rectangular lamp in `colour`
    Image,       // a picture; the window sets its pixmap
    Memo,        // a multi-line plain text, the text given by the row
    Bevel,       // a sunken box frame
    Panel,       // a plain container for other rows
    GroupBox,    // a captioned frame, a container for other rows
    RadioGroup,  // the radio group (RadioGroup), captioned; the row's font is its items' font
    TextView,    // a read-only text without border on the face colour, wrapped, the text given
    PageView,    // the page view (forms::PageView); the window navigates it
    ScrollBox,   // a framed view with a vertical bar on a content area that holds its rows; the
                 // content takes the extent of its rows; `colour` is the content's ground
    RichEdit,    // a read-only text box without border, plain lines, a caret when focused
};

// The font of a control: pixel size (0: the window's 11-pixel font) and weight.
struct Font {
    int px = 0;
    bool bold = false;
};

// Colours as 0xRRGGBB; kPlatform leaves the platform's own colour.
inline constexpr std::uint32_t kPlatform = 0xFF000000u;
inline constexpr std::uint32_t kBlack = 0x000000u, kWhite = 0xFFFFFFu, kRed = 0xFF0000u, kGreen = 0x008000u;

// Visibility, enabling and tab stops, spelled as in the tables.
inline constexpr bool Shown = true, Hidden = false, Enabled = true, Disabled = false;
inline constexpr int NoTab = -1;

struct Control {
    const char* name; // objectName, the control's name
    Kind kind;
    const char* parent; // the row that holds it ("" for the window or the root given to the builder)
    int left, top;      // in the parent's coordinates
    int width, height;  // 0 and 0: sized to the text
    const char* text;   // UTF-8 caption or text
    Font font;
    std::uint32_t colour; // text colour of labels, light of lamps, face of edits, memos, boxes
    bool visible;
    bool enabled;
    int tabIndex; // order among the tab stops of the same parent; NoTab for none
};

// The text of an error about the control `control` of the window that holds `w`: the window's
// name and the control's, then `what` is wrong.
std::string windowFault(const QWidget* w, const QString& control, const char* what);

// The controls built from one table, found by name.
class Controls {
  public:
    explicit Controls(QWidget* root) : root_(root) {}

    template <class T> T* get(const char* name) const {
        T* w = root_->findChild<T*>(QString::fromUtf8(name));
        if (!w)
            throw std::logic_error(
                windowFault(root_, QString::fromUtf8(name), "none of that kind in the layout"));
        return w;
    }
    QWidget* operator[](const char* name) const { return get<QWidget>(name); }

  private:
    QWidget* root_;
};

// Builds every row of `table` under `root` (the window itself, or its client area below a menu bar)
// and sets the tab order: within each parent by tab index, a container's own controls right after
// the container.
Controls buildControls(QWidget* root, std::span<const Control> table);

} // namespace forms
