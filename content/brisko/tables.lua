-- The tuning of the puzzle, as comma-separated tables.

-- Chain link n scores n × base for every merged piece; a blasted piece scores 2 × 15.
text_asset "BriskoScore" { text = [[
chain,count,points
1,1,10
2,2,10
3,3,12
4,4,12
5,5,15
6,6,15
7,7,20
8,8,20
9,9,25
bomb,2,15
]] }

-- The first band has small numbers that merge soon; as the score grows, higher numbers come more often.
text_asset "BriskoCreateRate" { text = [[
score,1,2,3,4,5,6
60,0.40,0.35,0.25,0.00,0.00,0.00
150,0.35,0.30,0.25,0.10,0.00,0.00
300,0.30,0.30,0.25,0.15,0.00,0.00
500,0.28,0.27,0.25,0.15,0.05,0.00
800,0.26,0.26,0.24,0.16,0.08,0.00
1200,0.25,0.25,0.22,0.16,0.10,0.02
1700,0.24,0.24,0.22,0.16,0.10,0.04
2300,0.23,0.23,0.21,0.17,0.11,0.05
3000,0.22,0.22,0.21,0.17,0.12,0.06
4000,0.21,0.21,0.21,0.17,0.13,0.07
5500,0.20,0.20,0.20,0.18,0.14,0.08
7500,0.20,0.20,0.19,0.18,0.14,0.09
0,0.19,0.19,0.19,0.18,0.15,0.10
]] }

text_asset "BriskoShop" { text = [[
id,kind,name,count,currency,price,recharge,code
2,道具,Hammer,1,,30,,
4,道具,Bomb,1,,45,,
3,道具,Refresh,1,,20,,
1,道具,Revive,1,,60,,
8,充值,Diamonds,120,$,0.99,1,brisko.diamonds120
8,充值,Diamonds,650,$,4.99,2,brisko.diamonds650
8,充值,Diamonds,1400,$,9.99,3,brisko.diamonds1400
]] }

-- Revives, hammers, refreshes, bombs.
text_asset "BriskoPropertyMaxNumber" { text = [[
backLife,hammer,refresh,bomb
9,30,30,30
]] }

-- Score bands: the reward between one bound and the next, once a game and up to the cap a day. Kinds 1 hammer,
-- 2 refresh, 3 bomb.
text_asset "BriskoScoreGiveProperty" { text = [[
score,rewardA,rewardB,chanceA,chanceB,perDay
300,2*1,1*1,0.6,0.4,3
800,1*1,3*1,0.6,0.4,3
1500,3*1,1*1,0.5,0.5,2
2500,1*1*2*1,3*1,0.5,0.5,2
4000,3*1*2*1,1*2,0.5,0.5,2
6000,1*2*3*1,3*2,0.5,0.5,1
9000,3*2*2*1,1*2*3*1,0.5,0.5,1
13000,1*3*3*2,3*3,0.5,0.5,1
]] }

-- Chains of three merges or more.
text_asset "BriskoSeriesHitGiveProperty" { text = [[
length,rewardA,rewardB,chanceA,chanceB,perDay
3,2*1,1*1,0.7,0.3,4
4,1*1,3*1,0.6,0.4,3
6,3*1*1*1,1*2,0.5,0.5,2
]] }

-- The monthly cards: three daily rewards at most (item id, name, count), the days a purchase adds and the price.
text_asset "BriskoMonthlyCard" { text = [[
id,name,item1,name1,count1,item2,name2,count2,item3,name3,count3,days,currency,price,describe,recharge,code
5,Gold card,8,Diamonds,60,2,Hammer,1,4,Bomb,1,30,$,9.99,30 days: 60 diamonds + a hammer + a bomb a day,21,brisko.card.gold
6,Silver card,8,Diamonds,30,3,Refresh,1,-1,,,30,$,4.99,30 days: 30 diamonds + a refresh a day,22,brisko.card.silver
7,Copper card,8,Diamonds,15,-1,,,-1,,,30,$,1.99,30 days: 15 diamonds a day,23,brisko.card.copper
]] }

-- The recharge welfare campaign: open for years, four packages unlocked by recharged diamonds.
text_asset "BriskoWelfare" { text = [[
start,2026-01-01
end,2036-12-31
rules,Recharge diamonds to unlock the gifts. Each gift can be claimed once.
id,item1,count1,item2,count2,item3,count3,item4,count4,recharged
1,2,2,3,2,-1,,-1,,100
2,4,2,2,2,1,1,-1,,500
3,4,3,3,3,2,3,1,1,1200
4,4,5,3,5,2,5,1,2,3000
]] }
