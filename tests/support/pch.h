#pragma once

// The headers nearly every test program includes, compiled once for all of them: Qt Test and
// the widgets the window tests drive weigh more than most test files themselves.
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <pch.h>
