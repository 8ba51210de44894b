#pragma once
// A combo box: a drop-down list, with or without a text field.

#include "Focus.h"

#include <QComboBox>

#include <functional>

namespace forms {

enum ComboBoxStyleConstants : int { vbComboDropdown = 0, vbComboDropdownList = 2 };

class ComboBox : public QComboBox, public FocusControl {
    Q_OBJECT

public:
    // A vbComboDropdown box, empty.
    explicit ComboBox(QWidget* container);

    // vbComboDropdown: a text field the user edits; vbComboDropdownList: the
    // list alone. Items are kept in the order added.
    int Style() const { return isEditable() ? vbComboDropdown : vbComboDropdownList; }
    void SetStyle(int style);

    // Adds an item at the end; ListIndex and Text stay as they are.
    void AddItem(const QString& item) { AddItems({item}); }
    // The same for many, in one change of the list.
    void AddItems(const QStringList& items);
    // Removes every item; ListIndex becomes -1 and Text empty.
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    // Empty for an index outside the list.
    QString List(int index) const { return itemText(index); }
    // -1 for none. Setting an index from 0 raises Click, also when it is the
    // index already chosen; -1 clears the choice and raises nothing.
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    // In a vbComboDropdown box, the field's text: setting it leaves ListIndex
    // alone. In a vbComboDropdownList box, the chosen item's: setting it
    // chooses the item so named (error 383 when there is none).
    QString Text() const { return currentText(); }
    void SetText(const QString& text);

    // Click: an item chosen here, or by the user with the mouse or the arrow
    // keys; Enter in the text field chooses nothing. Change: the user edited the text field. DropDown: the list is
    // about to open.
    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void()> DropDown;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void raiseClick();
};

} // namespace forms
