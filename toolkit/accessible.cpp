// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible.h"

#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TNotice.h"
#include "TShape.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>

namespace {

// A caption read aloud: one line, no spaces around it.
QString spoken(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
}

// The name a widget was given, else the one its kind would say.
QString givenName(const QWidget *w, const QString &fallback)
{
    return w->accessibleName().isEmpty() ? fallback : w->accessibleName();
}

// A widget that a screen reader can press as the mouse clicks it, when it reacts to clicks.
class Pressable : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    virtual bool canPress() const = 0;
    virtual void press() = 0;

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (canPress())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (canPress() && widget()->isEnabled())
                press();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// A dot of the board: a button that answers as a click does. Its name is what the window gave
// it, which tells nothing of the country until the board shows it; "Point" until then.
class AccessibleShape : public Pressable {
public:
    explicit AccessibleShape(TShape *dot)
        : Pressable(dot, dot->isClickable() ? QAccessible::Button : QAccessible::Graphic)
    {
    }
    TShape *dot() const { return static_cast<TShape *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return givenName(dot(), QStringLiteral("Point"));
        if (t == QAccessible::Description)
            return dot()->accessibleDescription();
        return {};
    }
    bool canPress() const override { return dot()->isClickable(); }
    void press() override { dot()->click(); }
};

// A label: static text, or a link when it reacts to clicks; its name and text are its caption,
// while it is shown. A hidden one says nothing: the hidden names of the map stay unknown to
// whoever reads the whole tree.
class AccessibleLabel : public Pressable, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(TLabel *label)
        : Pressable(label, label->isLink() ? QAccessible::Link : QAccessible::StaticText)
    {
    }
    TLabel *label() const { return static_cast<TLabel *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->isHidden() ? QString() : givenName(label(), spoken(label()->caption()));
        if (t == QAccessible::Description)
            return label()->accessibleDescription();
        if (t == QAccessible::Value && label()->isLink())
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        if (label()->isLink())
            s.linked = true;
        return s;
    }
    bool canPress() const override { return label()->isLink(); }
    void press() override { label()->click(); }

    // Text: read only, no selection, no cursor.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString said() const { return label()->isHidden() ? QString() : label()->caption(); }
    QString text(int start, int end) const override { return said().mid(start, end - start); }
    int characterCount() const override { return int(said().size()); }
    QRect characterRect(int offset) const override
    {
        // One line is enough for a screen magnifier to follow.
        const QString caption = said();
        if (offset < 0 || offset >= caption.size() || caption.contains(QLatin1Char('\r')))
            return {};
        const QFontMetrics fm(label()->font());
        const int x = fm.horizontalAdvance(caption.left(offset));
        const QRect r(x, 0, fm.horizontalAdvance(caption.at(offset)), fm.height());
        return r.translated(label()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }
};

// A picture; one that reacts to clicks can be pressed.
class AccessibleImage : public Pressable {
public:
    explicit AccessibleImage(TImage *image) : Pressable(image, QAccessible::Graphic) {}
    TImage *image() const { return static_cast<TImage *>(widget()); }

    bool canPress() const override { return image()->isClickable(); }
    void press() override { image()->click(); }
};

// A push button, named without its "&", with the access letter the window gives it.
class AccessibleButton : public Pressable {
public:
    explicit AccessibleButton(TButton *button) : Pressable(button, QAccessible::Button) {}
    TButton *button() const { return static_cast<TButton *>(widget()); }

    QString shortcut() const
    {
        const QChar letter = button()->accessLetter();
        if (letter.isNull())
            return {};
        return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())))
            .toString(QKeySequence::NativeText);
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString caption = button()->text();
            caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
            caption.remove(QLatin1Char('&'));
            caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            return givenName(button(), caption);
        }
        case QAccessible::Accelerator:
            return shortcut();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }
    bool canPress() const override { return true; }
    void press() override { button()->click(); }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !shortcut().isEmpty())
            return {shortcut()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("TShape"))
        return new AccessibleShape(static_cast<TShape *>(w));
    if (className == QLatin1String("TLabel"))
        return new AccessibleLabel(static_cast<TLabel *>(w));
    if (className == QLatin1String("TImage"))
        return new AccessibleImage(static_cast<TImage *>(w));
    if (className == QLatin1String("TButton"))
        return new AccessibleButton(static_cast<TButton *>(w));
    // The news: a notification in a status bar, which a screen reader speaks as it shows, without
    // saying what kind of object it is.
    if (className == QLatin1String("TNotice"))
        return new QAccessibleWidget(w, QAccessible::StatusBar);
    if (className == QLatin1String("TNoticeText"))
        return new QAccessibleWidget(w, QAccessible::Notification);
    // The program's own windows (Qt's, the menu among them, keep Qt's interfaces): a window
    // named after its title.
    if (w->isWindow() && className == QLatin1String(w->metaObject()->className())
        && !className.startsWith(QLatin1Char('Q')))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

} // namespace

namespace toolkit {

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace toolkit
