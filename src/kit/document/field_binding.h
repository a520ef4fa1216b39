#pragma once

#include "field_values.h"

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>

namespace kit {

namespace binding {

template<typename T>
QVariant toField(const T &value)
{
    if constexpr (std::is_same_v<T, core::Money>)
        return value.toString();
    else
        return QVariant::fromValue(value);
}

template<typename T>
T fromField(const QVariant &value)
{
    if constexpr (std::is_same_v<T, core::Money>)
        return core::Money::leadingAmount(value.toString());
    else
        return value.value<T>();
}

} // namespace binding

// The header fields of a document window bound to the members of the document's struct, as a
// master's fields are bound to columns: showing a document, reading it back and the list of
// fields are the binding's, never a window's hand-written lists.
//
//     kit::FieldBinding<Visit> binding;
//     binding.bind(u"txtRemarks"_s, &Visit::remarks)
//            .bind(u"txtName"_s, &Visit::patient, &Patient::name);
//     binding.show(*this, visit);  ...  binding.read(*this, visit);
template<typename Doc>
class FieldBinding
{
public:
    using Getter = std::function<QVariant(const Doc &)>;
    using Setter = std::function<void(Doc &, const QVariant &)>;

    struct Field
    {
        QString name;
        Getter get; // empty: read only, never shown
        Setter set; // empty: shown only, never read back
    };

    // A member of the document (QString, QDate, QTime or core::Money).
    template<typename T>
    FieldBinding &bind(const QString &name, T Doc::*member)
    {
        return bind(
            name,
            [member](const Doc &doc) { return binding::toField(doc.*member); },
            [member](Doc &doc, const QVariant &value) {
                doc.*member = binding::fromField<T>(value);
            });
    }

    // A member of a part of the document (the patient of a visit).
    template<typename Part, typename T>
    FieldBinding &bind(const QString &name, Part Doc::*part, T Part::*member)
    {
        return bind(
            name,
            [part, member](const Doc &doc) { return binding::toField(doc.*part.*member); },
            [part, member](Doc &doc, const QVariant &value) {
                doc.*part.*member = binding::fromField<T>(value);
            });
    }

    // A field whose value the window converts itself; without a setter it is only shown,
    // without a getter only read.
    FieldBinding &bind(const QString &name, const Getter &get, const Setter &set = {})
    {
        m_fields.append({name, get, set});
        return *this;
    }

    void show(const QWidget &window, const Doc &doc) const
    {
        for (const Field &field : m_fields) {
            auto *control = window.findChild<QWidget *>(field.name);
            if (control && field.get)
                setFieldValue(control, field.get(doc));
        }
    }

    void read(const QWidget &window, Doc &doc) const
    {
        for (const Field &field : m_fields) {
            const auto *control = window.findChild<QWidget *>(field.name);
            if (control && field.set)
                field.set(doc, fieldValue(control));
        }
    }

    Doc read(const QWidget &window) const
    {
        Doc doc;
        read(window, doc);
        return doc;
    }

    const QList<Field> &fields() const { return m_fields; }

private:
    QList<Field> m_fields;
};

} // namespace kit
