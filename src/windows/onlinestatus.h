#pragma once

// Says whether the machine is connected to the internet. The appendix asks it each time it
// chooses between the maker's home page and the local one.
class OnlineStatus
{
public:
    virtual ~OnlineStatus() = default;
    virtual bool isOnline() = 0;
};

// The system's own answer, through Qt's network information backend (NetworkManager on a Linux
// desktop). Where no backend can be loaded, or the backend does not know, the machine counts as
// offline, so the local page is shown.
class SystemOnlineStatus : public OnlineStatus
{
public:
    bool isOnline() override;
};
