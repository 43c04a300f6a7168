// The window tests' wait for Qt to deliver what a step posted: the posted events, and those
// they post in turn, a few rounds deep.
#pragma once

#include <QCoreApplication>

namespace tessarim::test {

inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace tessarim::test
