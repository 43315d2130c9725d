/*
 * Turns the toolbar button of a command into a split button with an arrow. The arrow either opens
 * the action's menu, which Qt does by itself, or calls a handler through an event filter that
 * catches the press first. The command must already be on the toolbar, because its button is
 * looked up there.
 */
#include "widgets/toolbar_drop_down.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>

namespace {

QToolButton* ButtonOf(QToolBar* toolbar, QAction* command)
{
    if (toolbar == nullptr || command == nullptr)
        return nullptr;
    // An action can be shown by some other widget, and the cast then gives null.
    return qobject_cast<QToolButton*>(toolbar->widgetForAction(command));
}

// Takes the presses on a button's arrow before the button would show its menu.
class CArrowPressFilter : public QObject {
public:
    // The button is the filter's parent, so the filter is deleted with it and m_button stays valid
    // for as long as events arrive.
    CArrowPressFilter(QToolButton* button, std::function<void(QToolButton*)> open)
        : QObject(button), m_button(button), m_open(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_button || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton || !m_button->isEnabled() ||
            !ArrowRect().contains(press->position().toPoint()))
            return false;
        m_open(m_button);
        // Swallowing the press keeps the button from showing its empty menu; presses outside the
        // arrow return false and run the command as usual.
        return true;
    }

private:
    QRect ArrowRect() const
    {
        QStyleOptionToolButton option;
        option.initFrom(m_button);
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        // The style reserves room for the arrow only in this mode, so the feature is set by hand
        // to get the arrow's rectangle.
        option.features = QStyleOptionToolButton::MenuButtonPopup;
        option.toolButtonStyle = m_button->toolButtonStyle();
        return m_button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, m_button);
    }

    QToolButton* m_button;
    std::function<void(QToolButton*)> m_open;
};

}  // namespace

void SetToolbarDropDown(QToolBar* toolbar, QAction* command)
{
    if (QToolButton* button = ButtonOf(toolbar, command))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

void SetToolbarDropDownHandler(QToolBar* toolbar, QAction* command, std::function<void(QToolButton*)> open)
{
    QToolButton* button = ButtonOf(toolbar, command);
    if (button == nullptr)
        return;
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // The arrow is drawn only for a button with a menu; this one never shows.
    if (button->menu() == nullptr)
        button->setMenu(new QMenu(button));
    button->installEventFilter(new CArrowPressFilter(button, std::move(open)));
}
