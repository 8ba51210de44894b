#pragma once
// The one instance of a form class, made on its first reference. Once the
// form has unloaded, the next reference makes a new one in its design state;
// the old one is deleted only then, from the event loop, so a form may unload
// itself inside its own handler and finish it.

#include "Form.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace forms {

template <class T>
class FormInstance {
public:
    // `make` builds the form; a child form makes its frame there too.
    explicit FormInstance(std::function<T*()> make)
        : mMake(std::move(make))
    {
    }

    T& Get()
    {
        if (mForm && mUnloaded && !mForm->Loaded()) {
            mForm->deleteLater();
            mForm.clear();
        }
        if (!mForm) {
            mUnloaded = false;
            mForm = mMake();
            QObject::connect(mForm.data(), &Form::Unloaded, mForm.data(), [this] { mUnloaded = true; });
        }
        if (mForm->Loaded())
            mUnloaded = false;
        return *mForm;
    }

    bool Loaded() const { return mForm && mForm->Loaded(); }

    // A form that is not loaded is left alone.
    void Unload()
    {
        if (Loaded())
            mForm->Unload();
    }

private:
    std::function<T*()> mMake;
    QPointer<T> mForm;
    bool mUnloaded = false;
};

} // namespace forms
