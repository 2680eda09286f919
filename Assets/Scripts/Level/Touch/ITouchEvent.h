#pragma once

/// How a drag component tells the objects it moves of the press and the release.
class ITouchEvent {
public:
    virtual ~ITouchEvent() = default;

    virtual void TouchDownCallBack() = 0;
    virtual void TouchUpCallBack() = 0;
};
