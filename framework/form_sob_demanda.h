#pragma once
// A child form built the first time it is used and kept until its owner
// goes. Screens that may never open one of their secondary forms (the list
// opens its order form only when a user edits an order) do not pay for
// building it at start-up; once built it lives as long as before.
// Used as a pointer: `form->x()`, `T* p = form;` build it on demand;
// `existente()` looks without building.
#include <QPointer>

class QWidget;

namespace pp {

template <class T>
class FormSobDemanda {
public:
    explicit FormSobDemanda(QWidget* dono) : dono_(dono) {}
    FormSobDemanda(const FormSobDemanda&) = delete;
    FormSobDemanda& operator=(const FormSobDemanda&) = delete;

    T* get() {
        if (!form_) form_ = new T(dono_);
        return form_;
    }
    T* operator->() { return get(); }
    operator T*() { return get(); }  // NOLINT(google-explicit-constructor): reads as the pointer it replaces
    T* existente() const { return form_; }

    // Destroys the form now (before the owner's other members go).
    void destroi() {
        delete form_.data();
        form_ = nullptr;
    }

private:
    QWidget* dono_;
    QPointer<T> form_;
};

}  // namespace pp
