#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace support {

struct TestClass
{
    const char *name;
    std::function<QObject *()> make;
};

QList<TestClass> &testClasses();

struct Registrar
{
    Registrar(const char *name, std::function<QObject *()> make)
    {
        testClasses().append({name, std::move(make)});
    }
};

} // namespace support

// Registers a test class with the folder's test program, which runs it alone by name
// ("tst_masters tst_room_store") or every class when no name is given.
#define HOSPITAL_TEST(Class) \
    static const support::Registrar registrar_##Class(#Class, [] { return new Class; });
