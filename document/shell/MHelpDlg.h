#pragma once

class QString;

// The web help: its topics and the pages they open.
class MHelpDlg
{
public:
    enum Type : int
    {
        home = 0,
        customQuestion = 1,
        questionGraph = 2,
        choiceGraph = 3,
        graph = 4,
    };
    // The help site, from the setting "Defaults/HelpSite" when it is an https address, else the standard one.
    static QString helpSite();
    // The page of a topic under the help site; empty outside the topics.
    static QString pageAddress(int topic);
};

// Opens the topic's help page in the browser and returns at once; other values do nothing.
void launchHelp(MHelpDlg::Type topic);
