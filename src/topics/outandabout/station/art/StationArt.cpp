#include "content/TopicArt.h"
#include "topics/outandabout/station/Station.h"

namespace tam::content {

using namespace station;

// The station: its building along the back, the platform with its people and the train at
// the front, on the track.
SceneArt stationArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2700, QColor(225, 200, 165)},     // the station's wall
        {0, 2700, 13935, 4600, QColor(190, 190, 185)},  // the platform
        {0, 7150, 13935, 150, QColor(245, 210, 40)},    // its yellow edge
        {0, 7300, 13935, 2699, QColor(110, 100, 90)},   // the track bed
    };
    const QColor uniform(30, 50, 100);
    a.items = {
        {WaitingRoom, shape("waiting room", QColor(120, 90, 60))},
        {Buffet, shape("buffet", QColor(200, 40, 40))},
        {LeftLuggageLockers, shape("lockers", QColor(90, 140, 190))},
        {Toilets, shape("toilets", QColor(120, 150, 120))},
        {Signal, shape("signal", QColor(30, 30, 30))},
        {Train, shape("passenger train", QColor(40, 110, 180))},
        {Track, shape("track", QColor(110, 100, 90))},
        {Barrier, shape("ticket gate", QColor(220, 40, 40))},
        // The collector holds up the ticket he checks.
        {TicketCollector,
         shape("person:man:stand:hat=#1e3264:bottom=#1e2850:rhand=1.136,0.425", uniform)},
        {Timetable, shape("timetable", QColor(25, 25, 30))},
        {Kiosk, shape("kiosk", QColor(40, 120, 60))},
        {TicketOffice, shape("ticket office", QColor(140, 100, 60))},
        // The porter in his uniform pushes the loaded trolley by its handle.
        {Porter, shape("porter", QColor(130, 25, 45))},
        {Suitcase, glyph("🧳")},
        {Rucksack, glyph("🎒")},
        {DrinksMachine, shape("drinks machine", QColor(200, 30, 40))},
        {TicketMachine, shape("ticket machine", QColor(170, 175, 185))},
        {Wheelchair, glyph("🦽")},
        {Customer, shape("person:man:back:hair=#3c2814:bottom=#33334d", QColor(110, 130, 70))},
        {Passenger,
         shape("person:man:walk:right:hair=#1e1e1e:bottom=#2d3c5a", QColor(200, 120, 40))},
        {Trolley, shape("luggage trolley", QColor(120, 125, 135))},
        {Ticket, shape("ticket", QColor(250, 150, 40))},
    };
    a.aliases = {
        {Ticket2, shape("ticket", QColor(250, 150, 40))},
        {BarrierGate2, shape("ticket gate", QColor(220, 40, 40))},
        {Suitcase2, glyph("🧳")},
        {PassengerWoman, shape("person:woman:stand:hair=#c89632", QColor(160, 60, 140))},
        // The children hold the other two tickets.
        {PassengerBoy, shape("person:boy:stand:lhand=0.1,0.63", QColor(80, 110, 160))},
        {PassengerGirl, shape("person:girl:stand:lhand=0.1,0.613", QColor(230, 90, 90))},
        {QueueWoman, shape("person:woman:back:hair=#5a3214", QColor(60, 140, 140))},
        {QueueOldMan, shape("person:oldman:back", QColor(130, 110, 90))},
        {Ticket3, shape("ticket", QColor(250, 150, 40))},
    };
    a.grounds = {Platform};
    return a;
}

}  // namespace tam::content
