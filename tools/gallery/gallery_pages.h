#pragma once

// The pages of the control gallery: each builds a fresh widget showing a
// group of controls with sample texts of the console (English keys, so they
// appear in the interface language).

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace gallery {

// A picture to take: a name for the file and how to make the widget. A
// page whose widget opens a pop-up returns the pop-up as its picture.
struct Page
{
    QString name;
    std::function<QWidget *()> build;
};

QList<Page> pages();
// The billing and analytics pages, filled from canned replies
// (gallery_billing.cpp).
QList<Page> billingPages();

// The notification bell's centre with alerts of every kind
// (gallery_notifications.cpp).
QWidget *notificationCentrePage();

// The remote-control canvas showing a customer's screen
// (gallery_remote.cpp).
QWidget *remoteCanvasPage();

} // namespace gallery
