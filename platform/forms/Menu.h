#pragma once
// Pop-up menus: a menu of a form that no menu bar shows, and its items.

#include <QAction>
#include <QMenu>

#include <functional>

namespace forms {

class Menu : public QMenu {
    Q_OBJECT

public:
    // `owner` (the form) deletes the menu with itself.
    explicit Menu(QWidget* owner);
    // A submenu: an item of `parent` that opens this menu.
    Menu(Menu& parent, const QString& caption);
};

class MenuItem : public QAction {
    Q_OBJECT

public:
    // Added at the end of `menu`, which deletes it with itself; a caption of
    // "-" makes a separator line.
    MenuItem(Menu& menu, const QString& caption);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    // A check mark beside the caption; choosing the item does not change it.
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }

    std::function<void()> Click;
};

// Shows `menu` at the mouse pointer and waits: it returns once the menu has
// closed and the Click of the item chosen, if any, has run.
void PopupMenu(Menu& menu);

} // namespace forms
