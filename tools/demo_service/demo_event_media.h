#pragma once

#include <QJsonArray>

namespace demo {

class DemoState;

// The attachments of the demo's project events, stored in the state so that
// "/attachments/<id>/access" serves them.
struct DemoEventMedia
{
    QJsonArray outage; // two screenshots, a log file and a short video
    QJsonArray queue;  // one dashboard picture
};
DemoEventMedia seedEventMedia(DemoState &state);

} // namespace demo
