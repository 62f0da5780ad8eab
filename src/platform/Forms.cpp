/*
 * Wraps Qt widgets as simple controls with twip coordinates and plain callbacks. Each control
 * watches its widget through an event filter, which turns mouse and key events into calls such as
 * onMouseDown and onKeyPress and may swallow them before the widget acts; clicks of buttons and
 * menu items come from Qt's signals instead. A form is itself a control around a top-level window
 * and owns its controls, menus and timers. A modal show returns at once: the work that follows is
 * kept as a continuation and runs after the window has been hidden.
 */
#include "platform/Forms.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <map>

#include "platform/twips.h"

namespace tam {

namespace {

// The one palette of its colours. The style keeps what it draws for a control (a button's
// face) in the pixmap cache under the palette's key, and every palette made afresh has a new
// key: without sharing, each page's buttons would add their own copies until the cache is
// full. Every role is set, so a widget keeps the palette it is given rather than resolving it
// against its parent's into yet another new one.
QPalette sharedPalette(const QPalette& wanted) {
    QByteArray key;
    key.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * 9);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = wanted.brush(static_cast<QPalette::ColorGroup>(g),
                                           static_cast<QPalette::ColorRole>(r));
            // A gradient or texture is not described by style and colour alone, so such a palette
            // is returned unshared rather than confused with another.
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return wanted;
            const quint64 rgba = b.color().rgba64();
            key.append(char(b.style()));
            key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
        }
    }
    // A program has a few dozen looks; the bound only keeps a runaway from growing for ever.
    static std::map<QByteArray, QPalette> palettes;
    if (const auto it = palettes.find(key); it != palettes.end()) return it->second;
    // Widgets hold their own copies, so emptying the map leaves them as they are; a look asked for
    // again merely gets a new key.
    if (palettes.size() >= 512) palettes.clear();
    QPalette full = wanted;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            full.setBrush(group, role, wanted.brush(group, role));
        }
    }
    return palettes.emplace(key, full).first->second;
}

int buttonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return LeftButton;
        case Qt::RightButton:
            return RightButton;
        case Qt::MiddleButton:
            return MiddleButton;
        default:
            return 0;
    }
}

// Letters give the code of the capital, with or without Shift: both "a" and "A" are 65. The main
// Enter and the keypad's share one code.
int keyCodeOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace:
            return KeyBack;
        case Qt::Key_Tab:
            return KeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyReturn;
        case Qt::Key_Escape:
            return KeyEscape;
        case Qt::Key_End:
            return KeyEnd;
        case Qt::Key_Home:
            return KeyHome;
        case Qt::Key_Left:
            return KeyLeft;
        case Qt::Key_Up:
            return KeyUp;
        case Qt::Key_Right:
            return KeyRight;
        case Qt::Key_Down:
            return KeyDown;
        case Qt::Key_Delete:
            return KeyDelete;
        default:
            if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return 'A' + (e->key() - Qt::Key_A);
            if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) return '0' + (e->key() - Qt::Key_0);
            // Any other key has no code of its own here; it must not pass for one of the
            // codes above ("." is Qt's 46, the code of Delete; "'" is 39, Right).
            return 0x10000 | e->key();
    }
}

// The character a key press types, as a character code; 0 when it types none.
int asciiOf(const QKeyEvent* e) {
    // Ctrl with a letter types a control character, Ctrl+A as 1 and Ctrl+C as 3, whatever text the
    // platform reports for the key.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 1 + (e->key() - Qt::Key_A);
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    const QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return 0;
    return t.at(0).unicode();
}

// One bit for each modifier, so they add up: Shift with Alt gives 5.
int shiftOf(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
Control::Control(QWidget* widget, Form* form) : widget_(widget), form_(form) {
    // Without tracking Qt sends moves only while a button is held, and onMouseMove would miss
    // plain hovering.
    widget_->setMouseTracking(true);
    widget_->installEventFilter(this);
}

// The widget is not deleted here: it goes with its Qt parent, and a form deletes its own window.
Control::~Control() = default;

// The twips are kept as given and the pixels worked out from them each time, so rounding does not
// build up over repeated changes.
void Control::setLeft(int t) {
    left_ = t;
    applyGeometry();
}
void Control::setTop(int t) {
    top_ = t;
    applyGeometry();
}
void Control::setWidth(int t) {
    width_ = t;
    applyGeometry();
}
void Control::setHeight(int t) {
    height_ = t;
    applyGeometry();
}
void Control::move(int l, int t) {
    left_ = l;
    top_ = t;
    applyGeometry();
}
void Control::setGeometry(int l, int t, int w, int h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    applyGeometry();
}

void Control::applyGeometry() {
    // Controls placed directly on a window with a menu bar stand below the bar.
    const int below = form_ && form_ != this && widget_->parentWidget() == form_->widget()
                          ? form_->menuBarPixels()
                          : 0;
    // The bar's height is added in pixels here and not to top_, so top_ keeps the design value.
    // Negative sizes become 0.
    widget_->setGeometry(toPixels(left_), toPixels(top_) + below, std::max(0, toPixels(width_)),
                         std::max(0, toPixels(height_)));
}

// Reports the control's own switch, so a control on a window not yet shown still counts as
// visible; Form answers for the window itself.
bool Control::visible() const { return !widget_->isHidden(); }
void Control::setVisible(bool on) { widget_->setVisible(on); }

void Control::setBackColor(const QColor& c) {
    back_ = c;
    hasBack_ = true;
    applyColors();
}
void Control::setForeColor(const QColor& c) {
    fore_ = c;
    hasFore_ = true;
    applyColors();
}

// Widgets take their background from different roles, so one colour is put in all three. Colours
// not set by the program stay as the palette has them.
void Control::applyColors() {
    QPalette p = widget_->palette();
    if (hasBack_) {
        p.setColor(QPalette::Window, back_);
        p.setColor(QPalette::Base, back_);
        p.setColor(QPalette::Button, back_);
        widget_->setAutoFillBackground(true);
    }
    if (hasFore_) {
        p.setColor(QPalette::WindowText, fore_);
        p.setColor(QPalette::Text, fore_);
        p.setColor(QPalette::ButtonText, fore_);
    }
    widget_->setPalette(sharedPalette(p));
}

void Control::setFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    widget_->setFont(f);
}

void Control::setPointer(Pointer p) {
    switch (p) {
        case Pointer::Default:
            widget_->unsetCursor();
            break;
        case Pointer::Hourglass:
            widget_->setCursor(Qt::WaitCursor);
            break;
        case Pointer::Hand:
            widget_->setCursor(Qt::PointingHandCursor);
            break;
    }
}

void Control::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }

// A click made by the program: calls the handlers directly, in the order a real click would, and
// the widget itself notices nothing.
void Control::click() {
    if (!clickOnRelease()) {
        if (onClick) onClick();
        return;
    }
    if (onMouseDown) onMouseDown(LeftButton, 0, 0);
    if (onMouseUp) onMouseUp(LeftButton, 0, 0);
    if (onClick) onClick();
}

// Offers a key to onKeyDown, then to the form's preview, then to onKeyPress. A handler that sets
// the code to 0 consumes the key; the result is true when the widget must not see it.
bool Control::handleKey(QEvent* event) {
    auto* ke = static_cast<QKeyEvent*>(event);
    if (onKeyDown) {
        int code = keyCodeOf(ke);
        onKeyDown(code, shiftOf(ke));
        if (code == 0) return true;
    }
    int ascii = asciiOf(ke);
    if (ascii == 0) return false;
    // A form skips its own preview, or its onKeyPress would run twice for one key.
    if (form_ && form_ != this && form_->previewKey(ascii)) return true;
    if (onKeyPress) {
        const int before = ascii;
        onKeyPress(ascii);
        if (ascii == 0) return true;
        if (ascii != before) {
            // The handler changed the character: type the new one in its place.
            QKeyEvent changed(QEvent::KeyPress, 0, ke->modifiers(), QString(QChar(ascii)));
            // This event passes through the same filter, so the handler is called again with its
            // own result and has to leave it alone. One that turns "a" into "A" must return "A"
            // for "A"; one that kept changing the character would never end.
            QApplication::sendEvent(widget_, &changed);
            return true;
        }
    }
    return false;
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            const int b = buttonCode(me->button());
            pressedButton_ = b;
            if (onMouseDown)
                onMouseDown(b, toTwips(me->position().x()), toTwips(me->position().y()));
            // True keeps the press from the widget where the control makes its own clicks;
            // otherwise the widget handles it as usual.
            return clickOnRelease();
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            const int b = buttonCode(me->button());
            if (onMouseUp) onMouseUp(b, toTwips(me->position().x()), toTwips(me->position().y()));
            if (clickOnRelease() && b == pressedButton_ && widget_->rect().contains(me->position().toPoint())) {
                pressedButton_ = 0;
                if (onClick) onClick();
            }
            return clickOnRelease();
        }
        case QEvent::MouseButtonDblClick:
            // On a control that clicks on release, the second press of a double click comes as
            // this event and does not set pressedButton_, which the first click put back to 0. So
            // the second release calls onMouseUp but no second onClick.
            return clickOnRelease();
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            // A form's own coordinates begin above the menu bar while its controls are placed from
            // below it; taking the bar off gives both the same origin.
            const int below = form_ == this ? form_->menuBarPixels() : 0;
            if (onMouseMove)
                onMouseMove(toTwips(me->position().x()), toTwips(me->position().y() - below));
            // Moves stop here and reach neither the widget nor the window under it.
            return true;
        }
        case QEvent::KeyPress:
            return handleKey(event);
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
Label::Label(QWidget* parent, Form* form) : Control(new QLabel(parent), form) {
    label_ = static_cast<QLabel*>(widget_);
    // Captions are shown as written; Qt would otherwise guess and could read one with tags as rich
    // text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->show();
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    label_->setText(text);
    if (autoSize_) fitToText();
}

void Label::setAlignment(Qt::Alignment a) { label_->setAlignment(a); }
void Label::setWordWrap(bool on) { label_->setWordWrap(on); }

void Label::setTransparent(bool on) {
    transparent_ = on;
    applyColors();
}

void Label::setBorder(bool on) {
    border_ = on;
    label_->setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label_->setLineWidth(1);
    if (autoSize_) fitToText();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToText();
}

// An empty caption is measured as a space, so the label keeps the height of a line. With a border,
// 4 pixels are added each way: a text of 50 by 18 gives 54 by 22.
void Label::fitToText() {
    const QFontMetrics fm(label_->font());
    const QSize s = fm.size(0, caption_.isEmpty() ? QStringLiteral(" ") : caption_);
    const int frame = border_ ? 2 : 0;
    width_ = toTwips(s.width() + 2 * frame);
    height_ = toTwips(s.height() + 2 * frame);
    applyGeometry();
}

void Label::applyColors() {
    Control::applyColors();
    // The attribute outlives the transparency: a label made opaque again must fill its
    // background once more, or it shows what lies under it.
    label_->setAttribute(Qt::WA_NoSystemBackground, transparent_);
    // The base class has just switched the fill on if a background colour is set, so this has to
    // come after it.
    if (transparent_)
        label_->setAutoFillBackground(false);
    else if (hasBack_)
        label_->setAutoFillBackground(true);
}

// ---------------------------------------------------------------------------------------------
class PictureBox::View final : public QWidget {
public:
    View(QWidget* parent, PictureBox* owner) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!owner_->picture_.isNull()) {
            if (owner_->stretch_)
                p.drawPixmap(rect(), owner_->picture_);
            else
                p.drawPixmap(0, 0, owner_->picture_);
        }
        if (owner_->border_) {
            p.setPen(Qt::black);
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so
            // without the -1 the right and bottom lines would fall outside.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    PictureBox* owner_;
};

PictureBox::PictureBox(QWidget* parent, Form* form) : Control(new View(parent, this), form) {
    widget_->show();
}

void PictureBox::setPicture(const QPixmap& p) {
    picture_ = p;
    widget_->update();
}
void PictureBox::setBorder(bool on) {
    border_ = on;
    widget_->update();
}
void PictureBox::setStretch(bool on) {
    stretch_ = on;
    widget_->update();
}

// ---------------------------------------------------------------------------------------------
Button::Button(QWidget* parent, Form* form) : Control(new QPushButton(parent), form) {
    button_ = static_cast<QPushButton*>(widget_);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoDefault(true);  // Enter on the focused button presses it
    // The handler is looked up when the signal comes, so it may be set or replaced after
    // construction. Presses by keyboard arrive here too.
    QObject::connect(button_, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
    button_->show();
}

QString Button::caption() const { return button_->text(); }
void Button::setCaption(const QString& text) { button_->setText(text); }

void Button::setPicture(const QPixmap& p) {
    button_->setIcon(QIcon(p));
    button_->setIconSize(p.size());
}

void Button::applyColors() {
    Control::applyColors();
    button_->setAutoFillBackground(false);
}

// ---------------------------------------------------------------------------------------------
TextBox::TextBox(QWidget* parent, Form* form) : Control(new QLineEdit(parent), form) {
    edit_ = static_cast<QLineEdit*>(widget_);
    // textChanged also comes after setText(), so a handler that sets the text causes a further
    // onChange if the text differs.
    QObject::connect(edit_, &QLineEdit::textChanged, this, [this] {
        if (onChange) onChange();
    });
    edit_->show();
}

QString TextBox::text() const { return edit_->text(); }
void TextBox::setText(const QString& t) { edit_->setText(t); }
// The cursor may stand at either end of a selection, so the start is asked for separately while
// one exists.
int TextBox::selStart() const {
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}
void TextBox::setSelStart(int pos) { edit_->setCursorPosition(pos); }
int TextBox::selLength() const { return edit_->hasSelectedText() ? edit_->selectedText().size() : 0; }
// Selects from the cursor, so setSelStart() comes first. The selection leaves the cursor at its
// end: from 2 with a length of 3 it selects 2 to 4 and stands at 5, where a second call would
// begin.
void TextBox::setSelLength(int n) {
    const int start = edit_->cursorPosition();
    if (n <= 0)
        edit_->deselect();
    else
        edit_->setSelection(start, n);
}
void TextBox::setMaxLength(int n) { edit_->setMaxLength(n); }
void TextBox::setBorder(bool on) { edit_->setFrame(on); }
void TextBox::setAlignment(Qt::Alignment a) { edit_->setAlignment(a); }
void TextBox::applyColors() {
    Control::applyColors();
    edit_->setAutoFillBackground(false);
}

// ---------------------------------------------------------------------------------------------
OptionButton::OptionButton(QWidget* parent, Form* form) : Control(new QRadioButton(parent), form) {
    radio_ = static_cast<QRadioButton*>(widget_);
    // clicked comes from the user's choice; setValue() does not send it and so runs no onClick.
    QObject::connect(radio_, &QRadioButton::clicked, this, [this] {
        if (onClick) onClick();
    });
    radio_->show();
}
bool OptionButton::value() const { return radio_->isChecked(); }
void OptionButton::setValue(bool on) { radio_->setChecked(on); }
void OptionButton::setCaption(const QString& text) { radio_->setText(text); }
void OptionButton::applyColors() { Control::applyColors(); }

// ---------------------------------------------------------------------------------------------
class Shape::View final : public QWidget {
public:
    View(QWidget* parent, Shape* owner) : QWidget(parent), owner_(owner) {
        // A shape is decoration: clicks and moves pass through to what lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const int bw = std::max(0, owner_->borderWidth_);
        QPen pen(owner_->borderColor_, bw);
        pen.setJoinStyle(Qt::MiterJoin);
        // A Qt pen of width 0 still draws a thin line, so no border needs NoPen.
        p.setPen(bw > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(owner_->filled_ ? QBrush(owner_->fill_) : QBrush(Qt::NoBrush));
        // The pen is centred on the outline, so the figure is drawn half a border inside. A border
        // of 4 in 100 by 60 leaves an outline of 96 by 56, and the corner radius below is a sixth
        // of 56, about 9.
        const qreal half = bw / 2.0;
        const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
        switch (owner_->kind_) {
            case Kind::Rectangle:
                p.drawRect(r);
                break;
            case Kind::RoundedRectangle: {
                const qreal radius = std::min(r.width(), r.height()) / 6.0;
                p.drawRoundedRect(r, radius, radius);
                break;
            }
            case Kind::Oval:
                p.drawEllipse(r);
                break;
        }
    }

private:
    Shape* owner_;
};

Shape::Shape(QWidget* parent, Form* form) : Control(new View(parent, this), form) {
    widget_->show();
}
void Shape::setKind(Kind k) {
    kind_ = k;
    widget_->update();
}
void Shape::setBorderColor(const QColor& c) {
    borderColor_ = c;
    widget_->update();
}
void Shape::setBorderWidth(int px) {
    borderWidth_ = px;
    widget_->update();
}
void Shape::setFilled(bool on, const QColor& fill) {
    filled_ = on;
    fill_ = fill;
    widget_->update();
}

// ---------------------------------------------------------------------------------------------
MenuItem::MenuItem(QAction* action) : action_(action) {
    QObject::connect(action_, &QAction::triggered, this, [this] {
        if (onClick) onClick();
    });
}
QString MenuItem::caption() const { return action_->text(); }
bool MenuItem::enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool on) { action_->setEnabled(on); }
void MenuItem::click() { action_->trigger(); }

MenuItem& Menu::addItem(const QString& name, const QString& caption) {
    QAction* a = menu_->addAction(caption);
    a->setObjectName(name);
    items_.push_back(std::make_unique<MenuItem>(a));
    return *items_.back();
}

void Menu::addSeparator() { menu_->addSeparator(); }

// ---------------------------------------------------------------------------------------------
namespace {
QWidget* makeTopLevel(FormStyle style) {
    auto* w = new QWidget(nullptr);
    Qt::WindowFlags f = Qt::Window;
    switch (style) {
        case FormStyle::Sizable:
            f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
            break;
        case FormStyle::FixedSingle:
            f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
            break;
        case FormStyle::FixedDialog:
            // Replaces the flags instead of adding to them, since a dialog is another window type.
            // CustomizeWindowHint limits the title bar to the buttons named.
            f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                Qt::CustomizeWindowHint;
            break;
        case FormStyle::ToolWindow:
            f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case FormStyle::NoCaption:
            f |= Qt::FramelessWindowHint;
            break;
    }
    w->setWindowFlags(f);
    // Closing only hides the window; the form that owns it deletes it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w;
}
}  // namespace

Form::Form(Clock& clock, const QString& name, FormStyle style)
    : Control(makeTopLevel(style), nullptr),
      clock_(clock),
      fixedSize_(style == FormStyle::FixedSingle) {
    // A form is its own form_, which is how the shared control code tells the window from the
    // controls on it.
    form_ = this;
    widget_->setObjectName(name);
    widget_->hide();
}

Form::~Form() {
    // Timers stop first so that none fires into a half-taken-down form, and waiting continuations
    // are dropped without being run.
    stopTimers();
    continuations_.clear();
    controls_.clear();
    menus_.clear();
    // Deleting a window can send it events, which must no longer reach this object.
    widget_->removeEventFilter(this);
    delete widget_;
}

Timer& Form::addTimer(const QString& name, int intervalMs, std::function<void()> handler) {
    (void)name;
    // A new timer is off until started. Held by pointer, it keeps its address as more are added.
    timers_.push_back(std::make_unique<Timer>(clock_, intervalMs, std::move(handler)));
    return *timers_.back();
}

void Form::stopTimers() {
    for (auto& t : timers_) t->stop();
}

Menu& Form::addMenu(const QString& name, const QString& caption) {
    // The first menu brings the bar with it, and controls placed before then have to be moved down
    // below it at the end.
    const bool first = menuBar_ == nullptr;
    if (first) {
        menuBar_ = new QMenuBar(widget_);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setGeometry(0, 0, widget_->width(), menuBar_->sizeHint().height());
        menuBar_->show();
    }
    auto* m = new QMenu(caption, menuBar_);
    m->setObjectName(name);
    menuBar_->addMenu(m);
    menus_.push_back(std::make_unique<Menu>(m));
    if (first)
        for (auto& c : controls_) c->setGeometry(c->left(), c->top(), c->width(), c->height());
    return *menus_.back();
}

int Form::menuBarPixels() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void Form::setShowInTaskbar(bool on) {
    const bool shown = widget_->isVisible();
    // Clears the window type alone, so the hints for title and buttons stay.
    Qt::WindowFlags f = widget_->windowFlags() & ~Qt::WindowType_Mask;
    widget_->setWindowFlags(f | (on ? Qt::Window : Qt::Tool));
    // Changing the flags of a shown window hides it.
    if (shown) widget_->show();
}

void Form::setClientSize(int w, int h) {
    // From here on width_ and height_ mean the inside of the window, and applyGeometry() takes no
    // frame off them.
    clientSized_ = true;
    width_ = w;
    height_ = h;
    applyGeometry();
}

void Form::applyGeometry() {
    const QRect frame = widget_->frameGeometry();
    const QRect client = widget_->geometry();
    // Otherwise the stored size includes the frame: 400 pixels with 8 on either side leave 384 for
    // the inside.
    const int fw = clientSized_ ? 0 : std::max(0, frame.width() - client.width());
    const int fh = clientSized_ ? 0 : std::max(0, frame.height() - client.height());
    // A maximised or minimised window keeps its place; the stored values are applied when it is
    // normal again.
    if (windowState() != WindowState::Normal) return;
    widget_->move(toPixels(left_), toPixels(top_));
    const QSize size(std::max(1, toPixels(width_) - fw), std::max(1, toPixels(height_) - fh));
    if (fixedSize_)
        widget_->setFixedSize(size);  // the window manager learns it as min = max size
    else
        widget_->resize(size);
}

int Form::clientWidth() const { return toTwips(widget_->width()); }
int Form::clientHeight() const { return toTwips(widget_->height()); }
// Read from the window, since left_ and top_ do not follow when the user moves it.
int Form::windowLeft() const { return toTwips(widget_->frameGeometry().x()); }
int Form::windowTop() const { return toTwips(widget_->frameGeometry().y()); }
int Form::windowWidth() const { return toTwips(widget_->frameGeometry().width()); }
int Form::windowHeight() const { return toTwips(widget_->frameGeometry().height()); }

WindowState Form::windowState() const {
    const auto s = widget_->windowState();
    if (s & Qt::WindowMinimized) return WindowState::Minimised;
    if (s & Qt::WindowMaximized) return WindowState::Maximised;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState s) {
    Qt::WindowStates q = Qt::WindowNoState;
    if (s == WindowState::Maximised) q = Qt::WindowMaximized;
    if (s == WindowState::Minimised) q = Qt::WindowMinimized;
    if (widget_->windowState() == q) return;
    // A fixed normal size would hold the maximised window to it.
    if (fixedSize_ && s == WindowState::Maximised) {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    widget_->setWindowState(q);
    if (s == WindowState::Normal) applyGeometry();
}

bool Form::visible() const { return widget_->isVisible(); }

void Form::setVisible(bool on) {
    if (on) {
        widget_->show();
        return;
    }
    // Tells the hide event that the continuations are taken care of below, so it queues no second
    // run.
    hiding_ = true;
    widget_->hide();
    hiding_ = false;
    // Only now has Qt finished hiding the window and its children, so what waited on it
    // may show it again at once (a loop around modal shows does).
    runContinuations();
}

// Returns at once. `then` runs once, after the next hiding; ones already waiting keep their place
// before it.
void Form::showModal(std::function<void()> then) {
    if (then) continuations_.push_back(std::move(then));
    // Modality has to be set before the window is shown to take effect.
    widget_->setWindowModality(Qt::ApplicationModal);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Form::runContinuations() {
    if (continuations_.empty()) return;
    // Moved out first, because a continuation may show this form modally again and so add a new
    // one. That one must wait for the next hiding: in a game, the step after word 1 shows word 2
    // in the same box.
    auto pending = std::move(continuations_);
    continuations_.clear();
    widget_->setWindowModality(Qt::NonModal);
    for (auto& c : pending) c();
}

void Form::centre() {
    left_ = (screenWidthTwips() - width_) / 2;
    top_ = (screenHeightTwips() - height_) / 2;
    applyGeometry();
}

bool Form::previewKey(int& keyAscii) {
    if (!keyPreview || !onKeyPress) return false;
    onKeyPress(keyAscii);
    return keyAscii == 0;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_) {
        switch (event->type()) {
            case QEvent::Resize:
                if (menuBar_)
                    menuBar_->setGeometry(0, 0, widget_->width(), menuBar_->sizeHint().height());
                if (onResize) onResize();
                return false;
            case QEvent::WindowStateChange:
                // Restored by the window manager: fixed at the normal size again.
                if (fixedSize_ && windowState() == WindowState::Normal) applyGeometry();
                if (onResize) onResize();
                return false;
            case QEvent::Close: {
                auto* ce = static_cast<QCloseEvent*>(event);
                // With a handler the window stays open and the handler decides. Without one Qt
                // hides it, which leads to the hide case below.
                if (onCloseRequest) {
                    ce->ignore();
                    onCloseRequest();
                    return true;
                }
                return false;
            }
            case QEvent::Hide:
                // Hidden by other means than setVisible: continue once the hiding is over,
                // since showing the window again inside its hide event leaves its children
                // hidden.
                if (!hiding_ && !event->spontaneous() && !continuations_.empty())
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            // The window may be shown again before this queued call comes, as when
                            // its flags are changed; then the continuations go on waiting.
                            if (!widget_->isVisible()) runContinuations();
                        },
                        Qt::QueuedConnection);
                return false;
            case QEvent::KeyPress: {
                // Keys typed on the window itself (no control has the focus).
                return handleKey(event);
            }
            default:
                break;
        }
    }
    return Control::eventFilter(watched, event);
}

int screenWidthTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen to ask, 1024 by 768 is assumed.
    return s ? toTwips(s->geometry().width()) : 1024 * kTwipsPerPixel;
}
int screenHeightTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? toTwips(s->geometry().height()) : 768 * kTwipsPerPixel;
}

}  // namespace tam
