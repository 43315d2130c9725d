#pragma once

// The smallest and largest value of a series with where each occurred (two
// indices each). Ties keep the earlier entry; NaN values are ignored.
class CMinMax {
public:
    CMinMax() { Reset(); }

    void Reset();
    void Add(double value, int index1, int index2);
    // False until at least one value has been added.
    bool IsValid() const;
    // The value and, through any non-null pointer, where it occurred.
    double GetMin(int* index1 = nullptr, int* index2 = nullptr) const;
    double GetMax(int* index1 = nullptr, int* index2 = nullptr) const;

private:
    double m_min;
    double m_max;
    int m_min_index1;
    int m_min_index2;
    int m_max_index1;
    int m_max_index2;
};

// Stores `value` into `target` when it is not smaller.
void KeepMax(double& target, double value);
