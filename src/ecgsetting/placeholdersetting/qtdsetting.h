#ifndef QTDSETTING_H
#define QTDSETTING_H

#include "analysismodesetting.h"

// The reserved settings page of the QT dispersion examination.
class QtdSetting : public AnalysisModeSetting
{
    Q_OBJECT

public:
    explicit QtdSetting(QWidget *parent = nullptr) : AnalysisModeSetting("QtdSetting", parent) {}
};

#endif // QTDSETTING_H
