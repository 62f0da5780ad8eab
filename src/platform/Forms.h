#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Clock.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace tam {

// Colours are written as in the window designs: either RGB triples or &H00BBGGRR& values.
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
inline QColor bgr(quint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

enum class Pointer { Default, Hourglass, Hand };
enum class WindowState { Normal, Minimised, Maximised };
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Key codes passed to onKeyDown (the classic virtual key numbers).
enum KeyCode {
    KeyBack = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyEscape = 27,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
};

class Form;

// A control: a Qt widget with its position and size kept in twips and the events the
// windows handle. Owned by its Form; the widget itself belongs to the Qt widget tree.
class Control : public QObject {
public:
    Control(QWidget* widget, Form* form);
    ~Control() override;
    Q_DISABLE_COPY_MOVE(Control)

    QWidget* widget() const { return widget_; }
    Form* form() const { return form_; }
    QString name() const { return widget_->objectName(); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    virtual void setLeft(int twips);
    virtual void setTop(int twips);
    virtual void setWidth(int twips);
    virtual void setHeight(int twips);
    void move(int leftTwips, int topTwips);
    void setGeometry(int leftTwips, int topTwips, int widthTwips, int heightTwips);

    virtual bool visible() const;
    virtual void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return widget_->isEnabled(); }
    void setEnabled(bool on) { widget_->setEnabled(on); }

    QString toolTip() const { return widget_->toolTip(); }
    void setToolTip(const QString& tip) { widget_->setToolTip(tip); }

    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setForeColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    void setFont(const QString& family, double points, bool bold = false);
    void setPointer(Pointer p);
    void setFocus();
    void bringToFront() { widget_->raise(); }
    void sendToBack() { widget_->lower(); }

    // Events. Coordinates are twips inside the control; buttons are MouseButton values.
    std::function<void()> onClick;
    std::function<void(int button, int x, int y)> onMouseDown;
    std::function<void(int button, int x, int y)> onMouseUp;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void(int& keyAscii)> onKeyPress;             // set 0 to swallow the key
    std::function<void(int& keyCode, int shift)> onKeyDown;    // set 0 to swallow the key

    // Simulates the events of a click, as the toolkit would send them (used by tests).
    void click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void applyGeometry();
    virtual void applyColors();
    // Whether a mouse release should raise onClick (buttons raise it through their own
    // signal; for the other controls any button does, and the handler looks at which).
    virtual bool clickOnRelease() const { return true; }
    bool handleKey(QEvent* event);

    QWidget* widget_;
    Form* form_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QColor back_, fore_;
    bool hasBack_ = false, hasFore_ = false;
    int pressedButton_ = 0;
};

// A label: caption text, optionally transparent (the hot spots are empty transparent labels).
class Label : public Control {
public:
    Label(QWidget* parent, Form* form);
    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    void setAlignment(Qt::Alignment a);
    void setTransparent(bool on);
    void setBorder(bool on);
    void setAutoSize(bool on);
    void setWordWrap(bool on);
    bool transparent() const { return transparent_; }

protected:
    void applyColors() override;

private:
    void fitToText();
    QLabel* label_;
    QString caption_;
    bool transparent_ = false, border_ = false, autoSize_ = false;
};

// A picture box: a container with a background colour and a picture drawn at its top left.
class PictureBox : public Control {
public:
    PictureBox(QWidget* parent, Form* form);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }
    void setBorder(bool on);
    bool border() const { return border_; }
    // Stretch the picture to the box (Image controls); otherwise it is drawn unscaled.
    void setStretch(bool on);

private:
    class View;
    QPixmap picture_;
    bool border_ = false, stretch_ = false;
};

// Image control: a picture box without a background that shows just its picture.
using ImageBox = PictureBox;

class Button : public Control {
public:
    Button(QWidget* parent, Form* form);
    QString caption() const;
    void setCaption(const QString& text);
    void setPicture(const QPixmap& p);
    QPushButton* button() const { return button_; }

protected:
    bool clickOnRelease() const override { return false; }
    void applyColors() override;

private:
    QPushButton* button_;
};

class TextBox : public Control {
public:
    TextBox(QWidget* parent, Form* form);
    QString text() const;
    void setText(const QString& t);
    int selStart() const;
    void setSelStart(int pos);
    int selLength() const;
    void setSelLength(int n);
    void setMaxLength(int n);
    void setBorder(bool on);
    void setAlignment(Qt::Alignment a);
    QLineEdit* edit() const { return edit_; }
    std::function<void()> onChange;

protected:
    void applyColors() override;

private:
    QLineEdit* edit_;
};

class OptionButton : public Control {
public:
    OptionButton(QWidget* parent, Form* form);
    bool value() const;
    void setValue(bool on);
    void setCaption(const QString& text);
    QRadioButton* radio() const { return radio_; }

protected:
    bool clickOnRelease() const override { return false; }
    void applyColors() override;

private:
    QRadioButton* radio_;
};

// A drawn shape; it never takes the pointer, which passes to whatever lies below.
class Shape : public Control {
public:
    enum class Kind { Rectangle, RoundedRectangle, Oval };
    Shape(QWidget* parent, Form* form);
    void setKind(Kind k);
    void setBorderColor(const QColor& c);
    void setBorderWidth(int pixels);
    void setFilled(bool on, const QColor& fill = QColor());
    Kind kind() const { return kind_; }
    QColor borderColor() const { return borderColor_; }
    int borderWidth() const { return borderWidth_; }
    bool filled() const { return filled_; }

private:
    class View;
    friend class View;
    Kind kind_ = Kind::Rectangle;
    QColor borderColor_ = Qt::black;
    QColor fill_;
    int borderWidth_ = 1;
    bool filled_ = false;
};

// An item of a window's drop-down menu. Its QAction carries the item's name as objectName.
class MenuItem : public QObject {
public:
    explicit MenuItem(QAction* action);
    QAction* action() const { return action_; }
    QString caption() const;
    bool enabled() const;
    void setEnabled(bool on);
    std::function<void()> onClick;
    // Chooses the item as the learner would (used by tests).
    void click();

private:
    QAction* action_;
};

// A drop-down menu on a window's menu bar; owned by its Form.
class Menu {
public:
    explicit Menu(QMenu* menu) : menu_(menu) {}
    Q_DISABLE_COPY_MOVE(Menu)
    MenuItem& addItem(const QString& name, const QString& caption);
    void addSeparator();
    QMenu* menu() const { return menu_; }

private:
    QMenu* menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

enum class FormStyle {
    Sizable,      // title bar with minimise, maximise and close
    FixedSingle,  // fixed border with the usual caption buttons
    FixedDialog,  // fixed, close button only
    ToolWindow,   // small fixed tool window without caption buttons
    NoCaption,    // fixed border, no caption text or buttons
};

// A top-level window. It owns its controls and its timers; unloading or hiding for good
// switches every timer off so no handler runs on a window that is gone.
class Form : public Control {
public:
    Form(Clock& clock, const QString& name, FormStyle style = FormStyle::FixedSingle);
    ~Form() override;
    Q_DISABLE_COPY_MOVE(Form)

    template <class C>
    C& add(Control& parent, const QString& name) {
        auto c = std::make_unique<C>(parent.widget(), this);
        c->widget()->setObjectName(name);
        C& ref = *c;
        controls_.push_back(std::move(c));
        return ref;
    }
    template <class C>
    C& add(const QString& name) {
        return add<C>(*this, name);
    }

    Timer& addTimer(const QString& name, int intervalMs, std::function<void()> handler = {});
    void stopTimers();

    // A drop-down menu on the window's menu bar, which is made with the first one. The
    // controls' positions are then measured from below the bar, as the designs measure them.
    Menu& addMenu(const QString& name, const QString& caption);
    QMenuBar* menuBar() const { return menuBar_; }
    // Height of the menu bar in pixels; 0 without one.
    int menuBarPixels() const;

    // A window left out of the task bar (a tool window to the window manager).
    void setShowInTaskbar(bool on);

    Clock& clock() const { return clock_; }

    QString caption() const { return widget_->windowTitle(); }
    void setCaption(const QString& text) { widget_->setWindowTitle(text); }

    // Width and height are the outer size of the window for Sizable/FixedSingle forms and
    // the client size for dialogs, as the window designs give them.
    void setClientSize(int widthTwips, int heightTwips);
    int clientWidth() const;
    int clientHeight() const;
    // Actual outer size, as the window manager has it now.
    int windowWidth() const;
    int windowHeight() const;
    // Actual position of the window's outer edge on the screen.
    int windowLeft() const;
    int windowTop() const;

    WindowState windowState() const;
    void setWindowState(WindowState s);

    bool visible() const override;
    void setVisible(bool on) override;

    // Shows the window application-modal; `then` runs once when it hides itself.
    void showModal(std::function<void()> then);
    bool isModalShowing() const { return !continuations_.empty(); }

    void centre();  // centre on the screen

    bool keyPreview = false;
    std::function<void()> onResize;
    // The close box (or the system) asks the window to close; when set, the handler decides
    // (the window stays open unless it hides or unloads itself). Unset, the window hides.
    std::function<void()> onCloseRequest;

    // Called by the event plumbing.
    void runContinuations();
    bool previewKey(int& keyAscii);

protected:
    void applyGeometry() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock& clock_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::function<void()>> continuations_;
    std::vector<std::unique_ptr<Menu>> menus_;
    QMenuBar* menuBar_ = nullptr;
    bool clientSized_ = false;
    bool hiding_ = false;
    // A fixed border: the window manager may not size the normal window (maximising stays).
    bool fixedSize_ = false;
};

// The screen, in twips.
int screenWidthTwips();
int screenHeightTwips();

}  // namespace tam
