#ifndef VLPSETTING_H
#define VLPSETTING_H

#include "analysismodesetting.h"

// The reserved settings page of the ventricular late potentials examination.
class VlpSetting : public AnalysisModeSetting
{
    Q_OBJECT

public:
    explicit VlpSetting(QWidget *parent = nullptr) : AnalysisModeSetting("VlpSetting", parent) {}
};

#endif // VLPSETTING_H
