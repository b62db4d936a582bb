#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace demo {

// A customer's picture for the demo: a PNG of size by size pixels with a
// head-and-shoulders figure whose colours come from the seed.
QByteArray avatarPng(quint32 seed, int size = 96);

} // namespace demo
