#include "ComboBox.h"

#include "Style.h"
#include "vb/Error.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>

namespace forms {

namespace {

constexpr int ErrTextReadOnly = 383;

// The classic box's geometry: a two-pixel border and a list button as wide
// as a scroll bar, which leaves the text the room it was designed for.
class ClassicComboStyle : public ClassicStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox || (part != SC_ComboBoxEditField && part != SC_ComboBoxArrow))
            return ClassicStyle::subControlRect(control, option, part, widget);
        const QRect inside = option->rect.adjusted(kBorder, kBorder, -kBorder, -kBorder);
        return part == SC_ComboBoxArrow ? QRect(inside.right() - kButton + 1, inside.top(), kButton, inside.height())
                                        : inside.adjusted(0, 0, -kButton, 0);
    }

private:
    static constexpr int kBorder = 2;
    static constexpr int kButton = 17;
};

QStyle* ComboStyle()
{
    static ClassicComboStyle* style = new ClassicComboStyle;
    return style;
}

} // namespace

ComboBox::ComboBox(QWidget* container)
    : QComboBox(container)
    , FocusControl(this)
{
    setStyle(ComboStyle());
    // The items are texts alone, which a string list holds at a fraction of
    // the standard item model's cost per item (the Pantone list has 2,800).
    setModel(new QStringListModel(this));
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

void ComboBox::AddItems(const QStringList& items)
{
    if (items.isEmpty())
        return;
    const int index = currentIndex();
    const QString text = currentText();
    // One change of the list, not one for each item, as Qt's insertion makes.
    auto* list = static_cast<QStringListModel*>(model());
    list->setStringList(list->stringList() + items);
    // A new list makes Qt choose its first item and clear the field.
    setCurrentIndex(index);
    if (isEditable())
        setEditText(text);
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
    // The list opens wide enough for its longest entry.
    QAbstractItemView* list = view();
    const bool scrolls = count() > maxVisibleItems();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + (scrolls ? list->verticalScrollBar()->sizeHint().width() : 0));
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // Qt would choose the item that the field names.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isEditable())
        return;
    QComboBox::keyPressEvent(event);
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
