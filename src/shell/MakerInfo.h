#pragma once

namespace tam {

// The maker's details shown on the help window's About page, and the web page it links to.
// They are ours to choose and live here only, so a new edition changes one file.
struct MakerInfo {
    // Shown without a scheme; the link opens "http://" followed by it.
    static constexpr const char* WebAddress = "www.tamberlin.example";
    static constexpr const char* Version = "Version 5.1";
    static constexpr const char* Name = "Tamberlin Learning";
    static constexpr const char* Address = "4 Quay Street, Penmarrow, Cornwall PM1 4QS";
    static constexpr const char* Telephone = "Telephone: 01632 960512";
    static constexpr const char* TranslatorsCredit =
        "Notes translated by the Tamberlin language team";
    static constexpr const char* Notice = "\u00A9 Tamberlin Learning. All rights reserved.";
};

}  // namespace tam
