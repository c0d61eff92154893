#ifndef LEADPICTURES_H
#define LEADPICTURES_H

#include <QImage>
#include <QList>
#include <QString>

// The lead-placement pictures of every lead count and lead system.
struct LeadPicture
{
    QString name;                        // "lead12_3" and "zoom_lead12_3" (side-bar size)
    QImage image;
};

// Draws all of them: each lead system at the enlarged size (960 x 640, with
// labels) and at the side-bar size (240 x 160, electrodes only).
QList<LeadPicture> drawLeadPictures();

#endif // LEADPICTURES_H
