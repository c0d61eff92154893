#ifndef VCGSETTING_H
#define VCGSETTING_H

#include "analysismodesetting.h"

// The reserved settings page of the vector ECG examination.
class VcgSetting : public AnalysisModeSetting
{
    Q_OBJECT

public:
    explicit VcgSetting(QWidget *parent = nullptr) : AnalysisModeSetting("VcgSetting", parent) {}
};

#endif // VCGSETTING_H
