/*
 * Holds a fixed table of names and hands it out as a read-only view. Given names come first and
 * surnames after them, but both sit in one flat array, so a single draw gives either a given name
 * or a surname and not a pair. The profile controller draws from it when it starts and finds the
 * player's name empty.
 */
#include "events/profile/name_pool.h"

#include <array>

namespace events {
namespace {

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "Aaron", "Abby", "Abel", "Ada", "Adam", "Adrian", "Agnes", "Aiden", "Aiko", "Aisha", "Alan",
    "Alba", "Albert", "Alex", "Alice", "Alma", "Amara", "Amber", "Amelia", "Amir", "Amy", "Ana",
    "Andre", "Angela", "Anika", "Anna", "Anne-Marie", "Anton", "April", "Archie", "Aria", "Arjun",
    "Arthur", "Astrid", "Audrey", "Ava", "Axel", "Bailey", "Barbara", "Beatrice", "Bella", "Ben",
    "Bernard", "Beth", "Bianca", "Blake", "Bonnie", "Boris", "Brenda", "Brian", "Brooke", "Bruno",
    "Caleb", "Camila", "Carl", "Carla", "Carlos", "Carmen", "Carol", "Casey", "Cecilia", "Celine",
    "Charles", "Chen", "Chloe", "Chris", "Clara", "Claude", "Cleo", "Colin", "Connor", "Cora",
    "Craig", "Daisy", "Dale", "Damian", "Dana", "Daniel", "Daphne", "Daria", "David", "Dean",
    "Delia", "Dennis", "Derek", "Diana", "Diego", "Dmitri", "Donna", "Dora", "Dylan", "Eddie",
    "Edgar", "Edith", "Edwin", "Elena", "Eli", "Elise", "Ella", "Elliot", "Elsa", "Emil", "Emily",
    "Emma", "Enzo", "Eric", "Erin", "Esme", "Esther", "Ethan", "Eva", "Evan", "Ezra", "Faith",
    "Farah", "Fatima", "Felix", "Fern", "Finn", "Fiona", "Flora", "Frank", "Freya", "Frida",
    "Gabriel", "Gail", "Gary", "Gemma", "George", "Gina", "Glen", "Gloria", "Grace", "Grant",
    "Greta", "Gus", "Gwen", "Hana", "Hannah", "Harper", "Harry", "Hassan", "Hazel", "Heidi",
    "Helen", "Henry", "Hiro", "Holly", "Hope", "Hugo", "Ian", "Ida", "Igor", "Imani", "Ines",
    "Ingrid", "Irene", "Iris", "Isaac", "Isabel", "Isla", "Ivan", "Ivy", "J.J.", "Jack", "Jade",
    "Jamal", "James", "Jane", "Jasmine", "Jason", "Javier", "Jean-Luc", "Jenna", "Jesse", "Jill",
    "Joan", "Joel", "John", "Jonas", "Jorge", "Josie", "Joy", "Juan", "Judith", "Julia", "June",
    "Kai", "Karen", "Karim", "Kate", "Keith", "Kenji", "Kevin", "Kiara", "Kim", "Kofi", "Kyle",
    "Lana", "Lars", "Laura", "Layla", "Leah", "Lena", "Leo", "Leon", "Levi", "Liam", "Lily",
    "Linda", "Lisa", "Logan", "Lola", "Louis", "Lucas", "Lucy", "Luis", "Luna", "Lydia", "Mabel",
    "Maeve", "Malik", "Marco", "Margot", "Maria", "Mark", "Marta", "Mary Ann", "Mary Jo", "Mason",
    "Mateo", "Max", "Maya", "Megan", "Mei", "Mia", "Milo", "Mina", "Miriam", "Molly", "Monica",
    "Nadia", "Nancy", "Naomi", "Nathan", "Neil", "Nell", "Nico", "Nina", "Noah", "Noel", "Nora",
    "Olga", "Olive", "Oliver", "Omar", "Opal", "Oscar", "Otto", "Owen", "Pablo", "Paige", "Paolo",
    "Patrick", "Paula", "Pearl", "Pedro", "Penny", "Peter", "Phoebe", "Pierre", "Piper", "Poppy",
    "Priya", "Quinn", "Rachel", "Rafael", "Ralph", "Ravi", "Ray", "Rebecca", "Remy", "Rhea",
    "Riley", "Rita", "Robin", "Roger", "Rosa", "Rowan", "Ruby", "Rufus", "Ruth", "Ryan", "Sadie",
    "Sally", "Sam", "Sandra", "Sara", "Scott", "Sean", "Selma", "Seth", "Simon", "Sofia", "Sonia",
    "Stella", "Steve", "Susan", "Sven", "Sylvia", "Talia", "Tara", "Tariq", "Ted", "Tessa", "Theo",
    "Thomas", "Tina", "Toby", "Tom", "Tyler", "Uma", "Una", "Ursula", "Valerie", "Vera", "Victor",
    "Viola", "Vivian", "Wade", "Walter", "Wanda", "Wendy", "Will", "Willow", "Xavier", "Yara",
    "Yasmin", "Yuki", "Yusuf", "Yvonne", "Zach", "Zara", "Zoe",

    "Abbott", "Adams", "Ahmed", "Allen", "Alvarez", "Andersen", "Archer", "Armstrong", "Atkins",
    "Baker", "Banks", "Barker", "Barnes", "Bauer", "Beck", "Bell", "Bennett", "Berry", "Bishop",
    "Black", "Booth", "Bowen", "Boyd", "Bradley", "Brennan", "Briggs", "Brooks", "Brown", "Bryant",
    "Burke", "Burns", "Byrne", "Campbell", "Cannon", "Carlson", "Carpenter", "Carter", "Castillo",
    "Chan", "Chandler", "Chang", "Chapman", "Chavez", "Choi", "Clark", "Cole", "Coleman", "Collins",
    "Conway", "Cook", "Cooper", "Costa", "Crawford", "Cruz", "Cunningham", "Curtis", "Daly", "Das",
    "Davies", "Dawson", "Day", "Delgado", "Diaz", "Dixon", "Douglas", "Doyle", "Dubois", "Duncan",
    "Dunn", "Eaton", "Edwards", "Ellis", "Eriksson", "Farrell", "Ferguson", "Fernandez", "Ferrari",
    "Fields", "Fischer", "Fisher", "Fletcher", "Flores", "Flynn", "Ford", "Foster", "Fowler", "Fox",
    "Freeman", "Frost", "Fuller", "Garcia", "Gardner", "Gibson", "Gilbert", "Gonzalez", "Goodwin",
    "Gordon", "Graham", "Gray", "Green", "Griffin", "Hale", "Hall", "Hamilton", "Hansen", "Hardy",
    "Harris", "Hart", "Hawkins", "Hayes", "Henderson", "Herrera", "Hill", "Hoffman", "Holland",
    "Holmes", "Hopkins", "Howard", "Huang", "Hudson", "Hughes", "Hunt", "Hunter", "Ibrahim", "Ito",
    "Ivanov", "Jackson", "Jacobs", "Jansen", "Jenkins", "Jensen", "Johnson", "Jones", "Jordan",
    "Kaur", "Keller", "Kelly", "Kennedy", "Khan", "King", "Klein", "Knight", "Kovacs", "Kowalski",
    "Kumar", "Lambert", "Lane", "Larsen", "Lawson", "Lee", "Lewis", "Lin", "Lindberg", "Little",
    "Liu", "Lloyd", "Long", "Lopez", "Lowe", "Lynch", "Mann", "Marsh", "Marshall", "Martin",
    "Martinez", "Matthews", "McCarthy", "McKay", "Medina", "Mendez", "Meyer", "Miller", "Mills",
    "Mitchell", "Moore", "Morales", "Moreau", "Moreno", "Morgan", "Morris", "Moss", "Murphy",
    "Murray", "Myers", "Nakamura", "Nash", "Nelson", "Newman", "Nguyen", "Nielsen", "Nolan",
    "Norris", "Novak", "O'Brien", "O'Connor", "O'Neill", "Okafor", "Olsen", "Ortiz", "Osborne",
    "Palmer", "Park", "Parker", "Patel", "Payne", "Pereira", "Perez", "Perry", "Peterson",
    "Phillips", "Porter", "Powell", "Price", "Ramirez", "Ramos", "Reed", "Reid", "Reyes",
    "Reynolds", "Rhodes", "Ricci", "Rice", "Richards", "Rivera", "Roberts", "Robinson", "Rogers",
    "Romano", "Romero", "Ross", "Rossi", "Ruiz", "Russell", "Sanchez", "Sanders", "Santos", "Sato",
    "Schmidt", "Schneider", "Shah", "Sharma", "Shaw", "Silva", "Simmons", "Singh", "Smith", "Snow",
    "Soto", "Spencer", "St. Clair", "Stevens", "Stewart", "Stone", "Sullivan", "Sutton", "Suzuki",
    "Tanaka", "Taylor", "Thompson", "Torres", "Tran", "Tucker", "Turner", "Valdez", "Van Dijk",
    "Vargas", "Vaughn", "Vega", "Wagner", "Walker", "Wallace", "Walsh", "Wang", "Ward", "Warren",
    "Watson", "Weaver", "Webb", "Weber", "Wells", "West", "Wheeler", "White", "Williams", "Wilson",
    "Wolfe", "Wong", "Wood", "Wright", "Wu", "Yamamoto", "Yang", "Yates", "Yilmaz", "Young",
    "Zhang", "Zimmerman",
});
// clang-format on

}  // namespace

// The view covers the whole table, whose size is deduced from its entries, so names can be added
// or removed without changing a count. Table and string literals have static storage, which keeps
// the span and its entries valid for the whole run, and the caller owns nothing. Keep at least one
// entry, as the profile controller picks from the table without checking for an empty one, and add
// no empty text, since that controller takes an empty name to mean that none is set. Some entries
// contain a space, a hyphen, a period or an apostrophe, such as "Mary Ann" or "O'Brien", so code
// that uses them cannot assume letters alone.
std::span<const std::string_view> NamePool() { return kNames; }

}  // namespace events
