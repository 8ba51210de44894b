#include "Menu.h"

#include <QCursor>

namespace forms {

Menu::Menu(QWidget* owner)
    : QMenu(owner)
{
}

Menu::Menu(Menu& parent, const QString& caption)
    : QMenu(caption, &parent)
{
    parent.addMenu(this);
}

MenuItem::MenuItem(Menu& menu, const QString& caption)
    : QAction(&menu)
{
    SetCaption(caption);
    connect(this, &QAction::triggered, this, [this] {
        // Qt has toggled the check mark; the program keeps it itself.
        setChecked(isCheckable());
        if (Click)
            Click();
    });
    menu.addAction(this);
}

void MenuItem::SetCaption(const QString& caption)
{
    setText(caption);
    setSeparator(caption == QStringLiteral("-"));
}

void MenuItem::SetChecked(bool checked)
{
    // Only a checked item is checkable, so that unchecked ones show no empty box.
    setCheckable(checked);
    setChecked(checked);
}

void PopupMenu(Menu& menu) { menu.exec(QCursor::pos()); }

} // namespace forms
