#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

class w_alerte;

// The dialog's control of that name, reported when it has none.
template <class T> T* control(QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Runs the steps once the modal showing has begun. The steps end the showing; one that is
// still up a long while after them is hidden and reported, so that a fault cannot hang the test.
void whileShown(class w_alerte& dialog, std::function<void()> steps);
