#include "ComboBox.h"

#include "vb/Error.h"

#include <QLineEdit>

namespace forms {

namespace {

constexpr int ErrTextReadOnly = 383;

} // namespace

ComboBox::ComboBox(QWidget* container)
    : QComboBox(container)
    , FocusControl(this)
{
    connect(this, &QComboBox::activated, this, &ComboBox::raiseClick);
    SetStyle(vbComboDropdown);
}

void ComboBox::SetStyle(int style)
{
    if (style != vbComboDropdown && style != vbComboDropdownList)
        vb::Raise(vb::ErrInvalidProperty);
    if (style == Style())
        return;
    setEditable(style == vbComboDropdown);
    if (!isEditable())
        return;
    // The field takes what is typed as it is: no completion, no new items on Enter.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (Change)
            Change();
    });
}

void ComboBox::AddItem(const QString& item)
{
    const int index = currentIndex();
    const QString text = currentText();
    addItem(item);
    // Qt chooses the first item added to an empty list.
    if (currentIndex() != index) {
        setCurrentIndex(index);
        if (isEditable())
            setEditText(text);
    }
}

void ComboBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        vb::Raise(vb::ErrInvalidProperty);
    setCurrentIndex(index);
    if (index >= 0)
        raiseClick();
}

void ComboBox::SetText(const QString& text)
{
    if (isEditable()) {
        setEditText(text);
        return;
    }
    const int index = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        vb::Raise(ErrTextReadOnly, QStringLiteral("'Text' property is read-only"));
    SetListIndex(index);
}

void ComboBox::showPopup()
{
    if (DropDown)
        DropDown();
    QComboBox::showPopup();
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    focusArrived();
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    focusLeft(*event);
}

void ComboBox::raiseClick()
{
    if (Click)
        Click();
}

} // namespace forms
