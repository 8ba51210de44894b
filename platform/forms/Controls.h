#pragma once
// Every control a form can hold, for the forms that declare many.

#include "CheckBox.h"
#include "ComboBox.h"
#include "Frame.h"
#include "Image.h"
#include "Keys.h"
#include "Label.h"
#include "Menu.h"
#include "MousePointer.h"
#include "OptionButton.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "Timer.h"
