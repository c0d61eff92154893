#ifndef HRVSETTING_H
#define HRVSETTING_H

#include "analysismodesetting.h"

// The reserved settings page of the heart-rate variability examination.
class HrvSetting : public AnalysisModeSetting
{
    Q_OBJECT

public:
    explicit HrvSetting(QWidget *parent = nullptr) : AnalysisModeSetting("HrvSetting", parent) {}
};

#endif // HRVSETTING_H
