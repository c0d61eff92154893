#ifndef TVCGSETTING_H
#define TVCGSETTING_H

#include "analysismodesetting.h"

// The reserved settings page of the time-vector ECG examination.
class TvcgSetting : public AnalysisModeSetting
{
    Q_OBJECT

public:
    explicit TvcgSetting(QWidget *parent = nullptr) : AnalysisModeSetting("TvcgSetting", parent) {}
};

#endif // TVCGSETTING_H
