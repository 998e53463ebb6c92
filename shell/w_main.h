#pragma once

#include <QMainWindow>

// The program's main window: 640 x 430 pixels of content, titled with the product's name.
class w_main : public QMainWindow
{
    Q_OBJECT

public:
    w_main();
};

// The single main window, made hidden on the first call.
class w_main& w_main();
