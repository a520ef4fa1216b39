/*
 * Keeps the list of test classes, created on first use so that static registrars can fill it in
 * whatever order they are initialised.
 */
#include "registry.h"

namespace support {

QList<TestClass> &testClasses()
{
    static QList<TestClass> classes;
    return classes;
}

} // namespace support
