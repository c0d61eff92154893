#ifndef FCGSETTING_H
#define FCGSETTING_H

#include "analysismodesetting.h"

// The reserved settings page of the spectral ECG examination.
class FcgSetting : public AnalysisModeSetting
{
    Q_OBJECT

public:
    explicit FcgSetting(QWidget *parent = nullptr) : AnalysisModeSetting("FcgSetting", parent) {}
};

#endif // FCGSETTING_H
