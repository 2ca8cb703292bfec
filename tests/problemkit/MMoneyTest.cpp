#include "problemkit/MMoney.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

TEST(MMoney, SaleItemsWithinThePriceLimit)
{
    std::set<std::string> any, limited;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        vnSrand(seed);
        CString item;
        int low = 0, high = 0;
        getRandomSaleItem(item, low, high, 0);
        any.insert(static_cast<const char*>(item));
        ASSERT_LE(getRandomSaleItem(item, low, high, 100), 100);
        ASSERT_LE(low, high);
        ASSERT_EQ(getRandomSaleItem(item, low, high, 3), 3);
        ASSERT_EQ(item, CString("a pen"));
    }
    EXPECT_EQ(static_cast<int>(any.size()), saleItemCount());
    EXPECT_EQ(saleItemCount(), 39);
    // Limits that no item meets give the cheapest item at once.
    for (int limit : {1, 2}) {
        EXPECT_EQ(vnRandDrawsMade([&] {
                      CString item;
                      int low = 0, high = 0;
                      getRandomSaleItem(item, low, high, limit);
                      EXPECT_EQ(item, CString("a pen"));
                  }),
                  0);
    }
}

TEST(MMoney, PricedSaleItems)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        CString item;
        double price = 0;
        getRandomSaleItem(item, price, 1, 0, 0);
        ASSERT_NE(price, std::round(price)) << static_cast<const char*>(item);
        getRandomSaleItem(item, price, 3, 50, 0);
        ASSERT_EQ(price, std::round(price));
        ASSERT_GE(price, 1);
        ASSERT_LE(price, 50);
        getRandomSaleItem(item, price, 0, 40, 1);
        ASSERT_NEAR(price * 100, std::round(price * 100), 1e-6);
        // Impossible requests end with their documented results.
        getRandomSaleItem(item, price, 3, 0, 0);
        ASSERT_GT(price, 0);
    }
}

TEST(MMoney, PricesAndPayments)
{
    for (unsigned seed = 1; seed <= 500; ++seed) {
        vnSrand(seed);
        const double small = choosePrice(1, 3);
        ASSERT_GE(small, 0.5);
        ASSERT_LE(small, 3);
        const double large = choosePrice(5000, 60000);
        ASSERT_EQ(std::fmod(large, 100), 0.0) << large;
        const double middle = choosePrice(20, 80);
        ASSERT_GE(middle, 19);
        ASSERT_LE(middle, 80);

        const long forSmall = choosePaymentAmount(3.25);
        ASSERT_TRUE(forSmall == 4 || forSmall == 5 || forSmall == 10) << forSmall;
        const long forTen = choosePaymentAmount(10);
        ASSERT_TRUE(forTen == 20 || forTen == 100) << forTen;
        const long forLarge = choosePaymentAmount(250);
        ASSERT_TRUE(forLarge == 260 || forLarge == 300) << forLarge;
        ASSERT_EQ(choosePaymentAmount(300), 300);
        const double price = choosePrice(1, 400);
        ASSERT_GE(choosePaymentAmount(price), price);
    }
    EXPECT_EQ(getNextMultipleOf(14.5, 5), 15);
    EXPECT_EQ(getNextMultipleOf(15, 5), 15);
    EXPECT_EQ(getNextMultipleOf(15.5, 5), 20);
    EXPECT_EQ(getNextMultipleOf(7.5, 0), 7);
    EXPECT_EQ(getNextMultipleOf(1e30, 5), 2147483645);
}

TEST(MMoney, FormattedAmounts)
{
    struct Row
    {
        double value;
        const char* text;
    };
    const Row rows[] = {{5, "$5"},        {5.5, "$5.50"},   {5.99, "$5.99"},
                        {5.999, "$6.00"}, {-2.5, "-$2.50"}, {0, "$0"}};
    for (const Row& row : rows)
        EXPECT_EQ(formatMoney(row.value), CString(row.text)) << row.value;
    EXPECT_EQ(formatMoney(MExpression("7/4")), CString("$1.75"));
    EXPECT_TRUE(formatMoney(MExpression("x")).IsEmpty());
    EXPECT_EQ(getCurrencySymbol(), CString("$"));
}

TEST(MMoney, CurrencyAndFoodRows)
{
    EXPECT_EQ(currencyCount(), 40);
    EXPECT_EQ(foodItemCount(), 57);
    std::set<std::string> regions, foods;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        vnSrand(seed);
        CString region, currency, plural;
        double rate = 0;
        getRandomCurrency(region, currency, plural, rate);
        regions.insert(static_cast<const char*>(region));
        ASSERT_GE(rate, 0.28908);
        ASSERT_LE(rate, 9212.18);
        if (region == "Europe") {
            ASSERT_EQ(rate, 0.761863);
            ASSERT_EQ(plural, CString("Euros"));
        }
        if (region == "Peru") {
            ASSERT_EQ(plural, CString("Nuevos Soles"));
        }
        if (region == "Japan") {
            ASSERT_EQ(plural, CString("Yen"));
        }
        CString item, items, unit, units;
        double price = 0;
        getRandomFoodItem(item, items, unit, units, price);
        foods.insert(static_cast<const char*>(item));
        ASSERT_GT(price, 0.28);
        ASSERT_LT(price, 30);
        ASSERT_EQ(std::string(item).find("seedlees"), std::string::npos);
        if (item == "bunch of asparagus") {
            ASSERT_EQ(units, CString("bunches"));
        }
        if (item == "kiwi fruit") {
            ASSERT_EQ(items, CString("kiwi fruit"));
            ASSERT_EQ(unit, CString("kiwi"));
        }
    }
    EXPECT_EQ(regions.size(), 40u);
    EXPECT_EQ(foods.size(), 57u);
}
