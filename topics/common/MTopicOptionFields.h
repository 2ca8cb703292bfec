#pragma once

// A topic's option fields by position, for code that walks every topic without knowing its block: the
// fields in table order, their closed ranges, and setting one (kept in its range and handed to the dialog).
class MTopicOptionFields
{
public:
    struct Range
    {
        int low;
        int high;
    };

    virtual int optionFieldCount() const = 0;
    virtual Range optionFieldRange(int index) const = 0;
    virtual int optionField(int index) const = 0;
    virtual void setOptionField(int index, int value) = 0;

protected:
    ~MTopicOptionFields() = default;
};
