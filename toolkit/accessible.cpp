// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible.h"

#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TNotice.h"
#include "TShape.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPointer>

namespace {

// A caption read aloud: one line, no spaces around it.
QString spoken(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
}

// A caption without the "&" that marks its access letter; "&&" is a plain "&".
QString withoutMnemonic(QString caption)
{
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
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
            return givenName(dot(), QCoreApplication::translate("Accessible", "Point"));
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
            return givenName(button(), withoutMnemonic(button()->text()));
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

// A menu's entry. Qt's own leaves out that an entry can be checked, so an unchecked one sounds
// like a plain entry, and says nothing of a submenu: here a checkable entry says it is checked or
// not, and an entry that opens a submenu is a menu.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QAction *action, QMenu *menu) : action_(action), menu_(menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject *object() const override { return action_; }
    QWindow *window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // Qt 6.4's bridge has no role that a screen reader calls a submenu: the name says it.
            const QString name = withoutMnemonic(action_->text());
            return action_->menu() ? QCoreApplication::translate("Accessible", "%1, sous-menu").arg(name) : name;
        }
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        // Qt 6.4's bridge does not pass on that an entry can be checked, only that it is: an
        // entry that can be checked is a check box, or a radio button among exclusive ones.
        if (action_->isSeparator())
            return QAccessible::Separator;
        if (action_->isCheckable())
            return action_->actionGroup() && action_->actionGroup()->isExclusive() ? QAccessible::RadioButton
                                                                                  : QAccessible::CheckBox;
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focusable = !action_->isSeparator();
        s.focused = menu_->activeAction() == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!action_->isEnabled())
            return;
        if (name == pressAction() && !action_->menu())
            action_->trigger();
        else if (name == showMenuAction() && action_->menu())
            menu_->setActiveAction(action_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// A popup menu, whose entries are any of the roles above (Qt's own knows only plain entries).
class AccessibleMenu : public QAccessibleWidget {
public:
    explicit AccessibleMenu(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        QAction *action = menu()->actions().value(index);
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object); action && className == QLatin1String("QAction")) {
        for (QObject *o : action->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(o))
                return new AccessibleMenuEntry(action, menu);
        return nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (auto *menu = qobject_cast<QMenu *>(w))
        return new AccessibleMenu(menu);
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
