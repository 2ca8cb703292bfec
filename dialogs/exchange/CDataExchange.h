#pragma once

// The context that dialog data exchange receives: which way the values travel.
class CDataExchange
{
public:
    // True: from the controls into the members; false: from the members into the controls.
    explicit CDataExchange(bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate)
    {
    }

    bool m_bSaveAndValidate;
};
