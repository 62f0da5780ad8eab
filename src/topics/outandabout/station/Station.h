#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace station {
// The page's things and people in the record's order.
enum Item : int {
    WaitingRoom,
    Buffet,
    LeftLuggageLockers,
    Toilets,
    Signal,
    Train,
    Track,
    Platform,
    Barrier,
    TicketCollector,
    Timetable,
    Kiosk,
    TicketOffice,
    Porter,
    Suitcase,
    Rucksack,
    DrinksMachine,
    TicketMachine,
    Wheelchair,
    Customer,
    Passenger,
    Trolley,
    Ticket,
};

// The second and third of a kind, and the people who go with the passenger (PassengerWoman and
// the children) or queue with the customer at the ticket office.
enum Spot : int {
    Ticket2 = 23,
    BarrierGate2 = 30,
    Suitcase2,
    PassengerWoman,
    PassengerBoy,
    PassengerGirl,
    QueueWoman,
    QueueOldMan,
    Ticket3,
};
}  // namespace station

// The Railway Station: its rooms, the train and the track, tickets, luggage and people.
const TopicDefinition& stationDefinition();

}  // namespace tam
