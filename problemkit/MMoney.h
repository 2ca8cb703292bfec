#pragma once

// Things to buy, believable shop prices, the amount a customer hands over, currencies, groceries and the
// printed form of an amount of dollars. Draws are vnRand; the tables are fixed, since draws index them.

class CString;
class MExpression;

// A sale item ("a sweater") and its whole-dollar price range; with maxPrice >= 1 only items whose high
// price is at most maxPrice. When no item qualifies (maxPrice 1 or 2), the cheapest item without a draw.
// Returns the high price.
int getRandomSaleItem(CString& item, int& low, int& high, int maxPrice);
// An item and a price for it: mode 1 a price with cents, mode 3 a whole price from 1 to maxPrice, any
// other mode one candidate; anyCents draws any price in cents, else choosePrice. Modes that find nothing
// end after capped rounds (mode 1: the last candidate less a cent; mode 3: maxPrice, or 1 without one).
void getRandomSaleItem(CString& item, double& price, int mode, int maxPrice, int anyCents);
// A shop price between about low and high ("19.99", "19.95", "19.5" ...).
double choosePrice(int low, int high);
// A whole-dollar amount a customer might hand over for the price, never below a positive price.
long choosePaymentAmount(double price);
// The value if it is a whole multiple of m, else the next multiple of m above its whole part; the whole
// part when m is not positive.
int getNextMultipleOf(double value, int m);

// "$5", "$5.50", "$6.00", "-$2.50".
CString formatMoney(double value);
// Empty when the expression has no decimal value.
CString formatMoney(MExpression value);
CString getCurrencySymbol();
void getRandomCurrency(CString& region, CString& currency, CString& currencyPlural, double& perDollar);
void getRandomFoodItem(CString& item, CString& items, CString& unit, CString& units, double& unitPrice);

// Table sizes, for tests and lists.
int saleItemCount();
int currencyCount();
int foodItemCount();
