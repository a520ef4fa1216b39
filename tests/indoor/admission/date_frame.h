#pragma once

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// A window whose date frame holds the focus, with a box after it: the admission date as the
// look-up leaves it.
struct DateFrameWindow
{
    DateFrameWindow()
        : frame(new QFrame(&window))
        , date(new QDateEdit(frame))
        , next(new QLineEdit(&window))
    {
        (new QVBoxLayout(frame))->addWidget(date);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(frame);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        date->setFocus();
    }

    QWidget window;
    QFrame *frame;
    QDateEdit *date;
    QLineEdit *next;
};
